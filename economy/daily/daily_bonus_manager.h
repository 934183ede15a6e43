#pragma once

#include <array>

#include "core/prelude.h"
#include "economy/rewards/reward_item_data_model.h"

namespace Corvella::Scripts {

class DailyBonusCardController;

/// Keeps the streak of consecutive days and runs the screen that pays for it.
class DailyBonusManager : public Component {
public:
    static void Describe(Type<DailyBonusManager>& type);
    static inline Ref<DailyBonusManager> Instance;
    static constexpr int kDays = 7;
    static constexpr int kTrackBoxes = 4;

    bool isEligibleForDailyBonus() const;
    void CalculateDailyBonusStatus();
    void ShowDailyBonus();
    void CollectButtonPressed();
    /// The days collected in a row so far.
    int GetConsecutiveDayNumber() const;
    static RewardList GetDayRewards(int DayID_);

    // A second track, of four boxes along a number of plays.
    void AddShowNormalDay();
    void SetNormalDailyBonusStatus();
    void CheckForReaward();
    static RewardList GetGiftBoxReward(int box);

    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;

    Ref<Object> DailyBonusArtRoot;
    Ref<Object> NormalDayRootUiObj;
    Ref<Object> ConsecutiveDayRootUiObj;
    Ref<Image> LoadingBarObj;
    std::array<Ref<Object>, kTrackBoxes> GiftBoxes;
    std::array<Ref<Object>, kTrackBoxes> TickMarkOverGiftBoxes;
    std::array<Ref<DailyBonusCardController>, kDays> DayCards;
    bool isProgressBarIncrementEnabled = false;
    bool isDailyBonusInputReady = false;
    float TargetAmount = 0;
    float MaxNormalDayCount = 30;

private:
    Routine ShowScreen();
    float TrackFill() const;
    int TrackBoxesReached() const;

    int offeredDay_ = 0;
};

}  // namespace Corvella::Scripts
