#pragma once

#include "core/popups/popup.h"
#include "engine/data/action.h"

namespace Corvella::Scripts {

class RewardWheel;

/// The prize wheel. The first spin of a day is free, and the next ones cost coins.
class BonusSpin : public Popup {
public:
    static void Describe(Type<BonusSpin>& type);

    // Preferences.
    static constexpr char kSpinCountKey[] = "Spinned";
    static constexpr char kLastSpinKey[] = "Spin";
    static constexpr char kUnpaidKey[] = "SpinUnpaid";

    void BuyStartSpin();
    void StartSpin();
    /// The segment under the pointer.
    const RewardWheel& Winner() const;
    /// Credits a segment's prize, which settles the spin that was started.
    static void Pay(const RewardWheel& prize);

    /// Does nothing while the wheel turns.
    void Hide() override;

    void OnEnable() override;
    void OnFixedUpdate() override;
    void OnUpdate() override;

    Ref<Object> wheel;
    bool spin = false;
    bool stopspin = false;
    Ref<Object> coins;
    std::vector<Ref<RewardWheel>> boosts;
    float velocity = -3000;  ///< Degrees a second.
    float angularDrag = 2;
    float stoptime = 3;
    Ref<Text> priceButton;
    std::vector<int> spinPrice;  ///< The first is never charged.
    Ref<Button> buyPlayButton;
    Ref<Button> closeButton;
    Action OnSpin;

private:
    /// Nothing for a free spin.
    std::optional<int> Price() const;
    Routine Spin();
    void ShowPrize(const RewardWheel& prize);

    float angularVelocity_ = 0;
};

}  // namespace Corvella::Scripts
