/*
 * Shows the button that opens the prize wheel while spins remain to be bought, and pays at start
 * for a spin that was begun but not settled. The preferences carry the state between runs: the
 * spin count, the date of the last spin and the unpaid segment.
 */
#include "economy/wheel/bonus_spin_button.h"

#include <chrono>

#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/time/date_text.h"
#include "core/time/server_time.h"
#include "economy/wheel/bonus_spin.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void BonusSpinButton::Describe(Type<BonusSpinButton>& type) {
    type.Field("spin", &BonusSpinButton::spin)
        .Operation("OnClick", &BonusSpinButton::OnClick)
        .Operation("OnSpin", &BonusSpinButton::OnSpin);
}

void BonusSpinButton::OnStart() {
    SettleUnpaidSpin();
    ServerTime::OnDateReceived.Subscribe(this, &BonusSpinButton::CheckSpin);
    // The date may have arrived before the subscription, and that event would not reach this
    // button.
    if (ServerTime::Instance->dateReceived) CheckSpin();
}

void BonusSpinButton::SettleUnpaidSpin() {
    if (!Prefs().HasKey(BonusSpin::kUnpaidKey)) return;
    PlayerProgressData::InOneWrite([this] {
        BonusSpin::Pay(BonusSpin::Unpaid(spin->boosts));
        OnSpin();
    });
}

void BonusSpinButton::CheckSpin() {
    // A missing or unreadable date counts as `kMinDate`, so a player with no recorded spin gets a
    // new day.
    const DateTime lastSpin = ParseDate(Prefs().GetString(BonusSpin::kLastSpinKey)).value_or(kMinDate);
    const bool isNewDay = ServerTime::Instance->serverTime - lastSpin >= std::chrono::hours(24);
    // A spin at 18:00 keeps its count until 18:00 the next day, not until midnight. An unpaid spin
    // also holds the count back.
    if (isNewDay && !Prefs().HasKey(BonusSpin::kUnpaidKey)) Prefs().SetInt(BonusSpin::kSpinCountKey, 0);
    // With three prices, counts 0 to 2 show the button and 3 hides it.
    object().SetActive(Prefs().GetInt(BonusSpin::kSpinCountKey) < std::ssize(spin->spinPrice));
}

void BonusSpinButton::OnClick() { PopupManager::Instance->bonusSpin->Show(); }

void BonusSpinButton::OnSpin() {
    Prefs().SetString(BonusSpin::kLastSpinKey, ServerTime::Instance->ServerTimeValue());
    CheckSpin();
}

}  // namespace Corvella::Scripts
