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
    /// The segment that a started spin pays, from 0.
    static constexpr char kUnpaidKey[] = "SpinUnpaid";

    /// Takes the price and starts the spin, together.
    void BuyStartSpin();
    void StartSpin();
    /// The segment under the pointer.
    const RewardWheel& Winner() const;
    /// The prize of the spin that was started, which may not have been paid yet.
    static const RewardWheel& Unpaid(const std::vector<Ref<RewardWheel>>& segments);
    /// Credits the prize of the spin that was started, which settles it. The caller raises `OnSpin` with it.
    static void Pay(const RewardWheel& prize);

    /// Does nothing while the wheel turns.
    void Hide() override;

    void OnEnable() override;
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
    /// Where the wheel stands at each moment of a spin, which is known from its start, and so is the prize.
    struct Turn {
        float RotationAt(float seconds) const;
        float End() const { return RotationAt(driven + kRunOutSeconds); }

        float start;
        float velocity;
        float drag;
        float driven;  ///< Seconds at full speed, before the wheel runs out.
    };

    static constexpr float kRunOutSeconds = 3;

    /// Nothing for a free spin.
    std::optional<int> Price() const;
    Routine Spin();
    int SegmentAt(float rotation);
    void ShowPrize(const RewardWheel& prize);

    Turn turn_{};
    float turned_ = 0;  ///< Seconds since the spin started.
};

}  // namespace Corvella::Scripts
