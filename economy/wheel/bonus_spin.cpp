/*
 * Runs the bonus wheel from its price to its prize. `BuyStartSpin` takes the price, if there is
 * one, and starts the routine, which works out the whole turn and saves the winning segment before
 * the wheel moves. While the routine waits, `OnUpdate` draws the wheel from that same turn;
 * afterwards the saved segment is paid and shown. `spin` marks the driven phase and `stopspin` the
 * run-out, and either one blocks closing and another spin.
 */
#include "economy/wheel/bonus_spin.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/boost_settings.h"
#include "core/text/localization_service.h"
#include "core/utils/linq_utils.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "economy/rewards/reward_popup.h"
#include "economy/rewards/reward_wheel.h"
#include "engine/base/enum_names.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void BonusSpin::Describe(Type<BonusSpin>& type) {
    type.Extends<Popup>()
        .Field("wheel", &BonusSpin::wheel)
        .Field("coins", &BonusSpin::coins)
        .Field("boosts", &BonusSpin::boosts)
        .Field("velocity", &BonusSpin::velocity)
        .Field("angularDrag", &BonusSpin::angularDrag)
        .Field("stoptime", &BonusSpin::stoptime)
        .Field("priceButton", &BonusSpin::priceButton)
        .Field("spinPrice", &BonusSpin::spinPrice)
        .Field("buyPlayButton", &BonusSpin::buyPlayButton)
        .Field("closeButton", &BonusSpin::closeButton)
        .Field("OnSpin", &BonusSpin::OnSpin)
        .Operation("BuyStartSpin", &BonusSpin::BuyStartSpin);
}

void BonusSpin::OnEnable() {
    buyPlayButton->interactable = closeButton->interactable = true;
    spin = stopspin = false;
    const std::optional<int> price = Price();
    priceButton->SetText(price ? std::to_string(*price) : Translate("free"));
    coins->SetActive(price.has_value());
}

std::optional<int> BonusSpin::Price() const {
    // The number of spins so far picks the price, and past the end of the list the last price
    // stays. Index 0 is free, and so is an empty list, where the index is -1. With prices {0, 20,
    // 50}, four spins cost nothing, 20, 50 and 50.
    const int index = std::min<int>(Prefs().GetInt(kSpinCountKey), std::ssize(spinPrice) - 1);
    return index < 1 ? std::nullopt : std::optional(spinPrice[index]);
}

void BonusSpin::BuyStartSpin() {
    if (spin || stopspin) return;
    const std::optional<int> price = Price();
    PlayerProgressData::InOneWrite([&] {
        // Without a price, `Purchasing` is not called at all. With one, the wheel turns only if
        // the purchase succeeds.
        if (!price || GameManager::Instance->Purchasing(*price)) StartSpin();
    });
}

void BonusSpin::StartSpin() {
    if (!spin && !stopspin) StartRoutine(Spin());
}

void BonusSpin::Hide() {
    if (!spin && !stopspin) Popup::Hide();
}

// Works out the angle from the start of the turn instead of adding up steps, so the frame rate has
// no effect on where the wheel stops.
float BonusSpin::Turn::RotationAt(float seconds) const {
    // This is 0 while the wheel is driven and stops growing at the end of the run-out, so later
    // times give the same resting angle.
    const float runningOut = std::clamp(seconds - driven, 0.f, kRunOutSeconds);
    // Without drag the wheel runs out at full speed.
    const float coasted = drag > 0 ? (1 - std::exp(-drag * runningOut)) / drag : runningOut;
    // With velocity 300, drag 1 and 2 driven seconds, the wheel has turned 600 after 2 seconds.
    // One second into the run-out, `coasted` is about 0.632, which makes about 790.
    return start + velocity * (std::min(seconds, driven) + coasted);
}

Routine BonusSpin::Spin() {
    buyPlayButton->interactable = closeButton->interactable = false;
    // The random part of the driven time varies the stopping place. Once it is drawn, the turn is
    // fully settled.
    turn_ = {.start = wheel->LocalRotation(),
             .velocity = velocity,
             .drag = angularDrag,
             .driven = stoptime + Random::Range(0.f, 2.f)};
    turned_ = 0;
    Prefs().SetInt(kSpinCountKey, Prefs().GetInt(kSpinCountKey) + 1);
    // Saved before the wheel moves, so the prize stays on record if the game closes during the
    // turn.
    Prefs().SetInt(kUnpaidKey, SegmentAt(turn_.End()));

    spin = true;
    co_await Seconds(turn_.driven);
    // The flags change over with no wait in between. Otherwise the popup could be closed between
    // the two phases.
    spin = false;
    stopspin = true;
    co_await Seconds(kRunOutSeconds);
    stopspin = false;
    // The last drawn frame may fall short of the end, so the wheel is set to the exact angle.
    wheel->SetLocalRotation(turn_.End());

    // Looked up before `Pay`, which deletes the saved segment. The reference is still needed for
    // `ShowPrize`.
    const RewardWheel& prize = Unpaid(boosts);
    PlayerProgressData::InOneWrite([&] {
        Pay(prize);
        OnSpin();
    });
    ShowPrize(prize);
    Hide();
}

void BonusSpin::OnUpdate() {
    if (!spin && !stopspin) return;
    turned_ += Time::Delta();
    wheel->SetLocalRotation(turn_.RotationAt(turned_));
}

const RewardWheel& BonusSpin::Winner() const {
    // The segment with the largest y wins, and x decides between equal ones: (x 1, y 5) beats (x
    // 9, y 4), and (x 2, y 5) beats (x 1, y 5). The list must not be empty.
    return *std::ranges::max(boosts, {}, [](const Ref<RewardWheel>& segment) {
        const Vec2 position = segment->object().Position();
        return std::pair(position.y, position.x);
    });
}

int BonusSpin::SegmentAt(float rotation) {
    // Finds the winner by turning the wheel to the given angle, asking `Winner` and turning it
    // back. It all happens within one call, so the player does not see it.
    const float now = wheel->LocalRotation();
    wheel->SetLocalRotation(rotation);
    const RewardWheel* winner = &Winner();
    wheel->SetLocalRotation(now);
    // Compares addresses, because `Winner` returns the segment itself while the preferences need
    // its index.
    const auto segment = std::ranges::find(boosts, winner, [](const Ref<RewardWheel>& each) { return &*each; });
    return static_cast<int>(segment - boosts.begin());
}

const RewardWheel& BonusSpin::Unpaid(const std::vector<Ref<RewardWheel>>& segments) {
    const Ref<RewardWheel>* prize = LinqUtils::TryGetElement(segments, Prefs().GetInt(kUnpaidKey));
    // A wheel that has lost segments since the spin started pays one of those it has.
    return prize ? **prize : *Random::Game().Pick(segments);
}

void BonusSpin::Pay(const RewardWheel& prize) {
    if (prize.type == BoostType::None) {
        HudController::Instance->Coins->IncrementValue(prize.count);
    } else {
        PlayerProgressData::SaveBoosterValueInPlayerProgress(NameOf(prize.type), prize.count, true);
    }
    // Deleted last, so the segment stays on record until the prize has been credited.
    Prefs().DeleteKey(kUnpaidKey);
}

void BonusSpin::ShowPrize(const RewardWheel& prize) {
    // Captures nothing, so it can still run after this popup is gone.
    const auto showMainMenu = [] { PopupManager::Instance->mainMenu->Show(); };
    PopupManager::Instance->rewardPopup->Show(false, showMainMenu).As<RewardPopup>()->SetReward(prize);
}

}  // namespace Corvella::Scripts
