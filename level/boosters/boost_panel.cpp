/*
 * Watches over the armed booster while the bar is in use and shows the bar's messages. Game state
 * changes, popups and the disabling of the bar all lead to BoostButton::RefundArmed, which does
 * nothing when no booster is armed, so these triggers may overlap. Selected and UnSelected raise
 * the chosen button above a backdrop and lower it again.
 */
#include "level/boosters/boost_panel.h"

#include "core/popups/popup.h"
#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"
#include "level/boosters/boost_button.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

void BoostPanel::Describe(Type<BoostPanel>& type) {
    type.Field("buttons", &BoostPanel::buttons)
        .Field("BoosterLockMessageObj", &BoostPanel::BoosterLockMessageObj)
        .Field("BoosterLockMessageText", &BoostPanel::BoosterLockMessageText)
        .Field("BackgroundLayeredObj", &BoostPanel::BackgroundLayeredObj)
        .Operation("Selected", &BoostPanel::Selected)
        .Operation("UnSelected", &BoostPanel::UnSelected);
}

void BoostPanel::OnStart() {
    BackgroundLayeredObj->SetActive(false);
    LevelManager::OnGamestateChanged.Subscribe(this, [](GameState state) {
        using enum GameState;
        if (state == PreWin || state == Prefailed || state == GameOver) BoostButton::RefundArmed();
    });
    // An armed button stands in front of the popups.
    Popup::OnShowPopup.Subscribe(this, [](const std::string&) {
        // In other states, such as Tutorial, a popup leaves the booster armed.
        if (LevelManager::Instance->GetGameState() == GameState::Playing) BoostButton::RefundArmed();
    });
}

void BoostPanel::OnDisable() { BoostButton::RefundArmed(); }

void BoostPanel::Selected() {
    Log::Info("Selected");
    BackgroundLayeredObj->SetActive(true);
    for (const Ref<BoostButton>& button : buttons) {
        // BoostButton sets selected before it fires OnSelected, so a handler run by that action
        // finds the flag in place.
        if (button->selected) button->ActivateBoostIcon();
    }
}

void BoostPanel::UnSelected() {
    Log::Info("UnSelected");
    // The flag is already cleared when OnUnSelected fires, so the raised button cannot be told
    // apart and all are lowered.
    for (const Ref<BoostButton>& button : buttons) button->DeactivateBoostIcon();
    BackgroundLayeredObj->SetActive(false);
}

void BoostPanel::ShowBoosterLockMessage(const std::string& message) {
    // A press during the 1.5 seconds is ignored, so one message has one timer and is not hidden
    // early.
    if (BoosterLockMessageObj->IsActiveSelf()) return;
    PlaySound(Sound::SlideSwoosh, 0.5f);
    BoosterLockMessageText->SetText(message);
    BoosterLockMessageObj->SetActive(true);
    CallAfter(1.5f, [this] { BoosterLockMessageObj->SetActive(false); });
}

}  // namespace Corvella::Scripts
