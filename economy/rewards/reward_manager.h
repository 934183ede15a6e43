#pragma once

#include "economy/rewards/reward_item_data_model.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

class RewardItemController;

/// Flies rewards to the HUD. Each is credited exactly once: when it lands, or else when the scene or the game ends,
/// or after a crash at the next start.
class RewardManager : public Component {
public:
    static inline Ref<RewardManager> Instance;
    static void Describe(Type<RewardManager>& type);

    void OnCreate() override;
    void OnDisable() override { SettleDebts(); }
    void OnQuit() override { SettleDebts(); }

    /// One reward after another, with the input blocked until the first has landed.
    void ShowCollectionReward(const RewardList& RewardItemList_);
    void ShowRewardToPlayer(const RewardItemDataModel& RewardItemDetails_);
    void AddReward(CURRENCY_TYPE Currency_, int Amount_);
    void RemoveTouchRestriction();

    /// From now on the player is owed these rewards, whether or not they ever get to fly.
    std::vector<PromisedReward> Promise(const RewardList& rewards);
    void ShowPromised(const std::vector<PromisedReward>& rewards);
    void SpawnCopies(const PromisedReward& reward);
    /// Credits everything owed now. What is in the air flies on, and lands for nothing.
    void SettleDebts();
    /// Flies the win that waits in the record to the HUD.
    void ShowPendingWin();
    /// Credits it without a flight.
    void PayPendingWin();

    /// The part of the HUD that a reward flies to; none when it has a target of its own.
    static Ref<Object> TargetOf(const RewardItemDataModel& reward);
    void FirstItemReachedTarget(const PromisedReward& reward);
    void LastItemReachedTarget(const RewardItemDataModel& reward);

    Ref<RewardItemController> RewardItemTemplate;
    Ref<Object> GameobjectGenerationRoot;
    std::vector<Sprite> CurrenyIconSpriteList;  ///< By `CURRENCY_TYPE`.
    Ref<Object> InputBlockerPanelObj;
    float WaitBetweenTwoRewardItems = 1.75f;

private:
    void SpawnCopy(const PromisedReward& reward, int index);
    void Pay(const PromisedReward& reward);
    void Credit(CURRENCY_TYPE currency, int amount);
    void SaveDebts() const;

    std::vector<PromisedReward> owed_;
};

}  // namespace Corvella::Scripts
