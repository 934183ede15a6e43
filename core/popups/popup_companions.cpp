/*
 * Lets objects react as popups come and go. A `PopupListener` joins the two static events of
 * `Popup` when enabled and leaves them when disabled; the events pass a popup's name to
 * `PopupShown` and `PopupHidden`, where the derived classes run configured actions, switch a panel
 * or clear a dimming image. `AnyPopupActivation` and `FadeAnim` also ask the `PopupManager` which
 * popups are open, since an event tells of one popup only.
 */
#include "core/popups/popup_companions.h"

#include "core/popups/popup_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void ToastMessage::Describe(Type<ToastMessage>& type) {
    type.Extends<Popup>()
        .Field("ToastMessageObj", &ToastMessage::ToastMessageObj)
        .Field("ToastMessageText", &ToastMessage::ToastMessageText);
}

void ToastMessage::ShowToastMessage(const std::string& message) {
    ToastMessageObj->SetActive(true);
    ToastMessageText->SetText(message);
}

void PopUpWithJustCloseButton::Describe(Type<PopUpWithJustCloseButton>& type) {
    type.Extends<Popup>().Operation("CloseButtonClicked", &PopUpWithJustCloseButton::CloseButtonClicked);
}

void PopupListener::OnEnable() {
    Popup::OnShowPopup.Subscribe(this, &PopupListener::PopupShown);
    Popup::OnHidePopup.Subscribe(this, &PopupListener::PopupHidden);
}

void PopupListener::OnDisable() {
    Popup::OnShowPopup.Unsubscribe(this);
    Popup::OnHidePopup.Unsubscribe(this);
}

void ActivationEvents::Describe(Type<ActivationEvents>& type) {
    type.Field("activatingPopup", &ActivationEvents::activatingPopup)
        .Field("OnShowPopupEvent", &ActivationEvents::OnShowPopupEvent)
        .Field("OnHidePopupEvent", &ActivationEvents::OnHidePopupEvent);
}

void PanelActivation::Describe(Type<PanelActivation>& type) { type.Field("events", &PanelActivation::events); }

void PanelActivation::PopupShown(const std::string& name) {
    lastPopup = name;
    for (const ActivationEvents& entry : events) {
        entry.activatingPopup == name ? entry.OnShowPopupEvent() : object().Child(0)->SetActive(false);
    }
}

void PanelActivation::PopupHidden(const std::string& name) {
    for (const ActivationEvents& entry : events) {
        // The hide action runs only for the popup that was shown last: after A and then B were
        // shown, hiding A runs nothing.
        if (entry.activatingPopup == name && name == lastPopup) entry.OnHidePopupEvent();
    }
}

void AnyPopupActivation::Describe(Type<AnyPopupActivation>& type) { type.Field("panel", &AnyPopupActivation::panel); }

void AnyPopupActivation::PopupHidden(const std::string&) {
    // A popup in its hide animation no longer counts as open, so it does not keep the panel away.
    if (!PopupManager::Instance->IsAnyPopupOpen()) panel->SetActive(true);
}

void FadeAnim::Describe(Type<FadeAnim>& type) {
    type.Field("isAnyPopupCouldOpenOnTopOfThis", &FadeAnim::isAnyPopupCouldOpenOnTopOfThis);
}

void FadeAnim::OnEnable() {
    // The image dims only from two open popups up. Returning here also skips the subscription, so
    // no later hiding starts a fade.
    if (!PopupManager::Instance || PopupManager::Instance->OpenPopups().size() < 2) return;
    // With the flag set there is no subscription, and the dimming stays when a popup opened on top
    // hides.
    if (!isAnyPopupCouldOpenOnTopOfThis) PopupListener::OnEnable();
    Log::Info("Dimming behind {}", object().Path());
    Animate().Fade(0.9f, 0.3f);
}

void FadeAnim::PopupHidden(const std::string&) {
    Log::Info("Clearing behind {}", object().Path());
    Animate().Fade(0, 0.3f);
}

void EnableEvent::Describe(Type<EnableEvent>& type) {
    type.Field("onEnable", &EnableEvent::onEnable).Field("onDisable", &EnableEvent::onDisable);
}

}  // namespace Corvella::Scripts
