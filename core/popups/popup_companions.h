#pragma once

#include "core/popups/popup.h"
#include "engine/data/action.h"

namespace Corvella::Scripts {

/// A popup that shows one line of text.
class ToastMessage : public Popup {
public:
    static void Describe(Type<ToastMessage>& type);
    void ShowToastMessage(const std::string& message) override;

    Ref<Object> ToastMessageObj;
    Ref<Text> ToastMessageText;
};

class PopUpWithJustCloseButton : public Popup {
public:
    static void Describe(Type<PopUpWithJustCloseButton>& type);
    void CloseButtonClicked() { Hide(); }
};

/// Hears of every popup that is shown or hidden while it is enabled.
class PopupListener : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void PopupShown(const std::string& /*name*/) {}
    virtual void PopupHidden(const std::string& name) = 0;
};

struct ActivationEvents {
    static void Describe(Type<ActivationEvents>& type);

    std::string activatingPopup;
    Action OnShowPopupEvent;
    Action OnHidePopupEvent;
};

/// Makes calls when certain popups come and go. Any other popup hides its first child.
class PanelActivation : public PopupListener {
public:
    static void Describe(Type<PanelActivation>& type);

    std::vector<ActivationEvents> events;

private:
    void PopupShown(const std::string& name) override;
    void PopupHidden(const std::string& name) override;

    std::string lastPopup;
};

/// Hides a panel for as long as any popup is open.
class AnyPopupActivation : public PopupListener {
public:
    static void Describe(Type<AnyPopupActivation>& type);

    Ref<Object> panel;

private:
    void PopupShown(const std::string&) override { panel->SetActive(false); }
    void PopupHidden(const std::string&) override;
};

/// A popup's own dimming image, for when it opens over another.
class FadeAnim : public PopupListener {
public:
    static void Describe(Type<FadeAnim>& type);
    void OnEnable() override;

    bool isAnyPopupCouldOpenOnTopOfThis = false;

private:
    void PopupHidden(const std::string&) override;
};

/// Makes calls when its object is activated and deactivated.
class EnableEvent : public Component {
public:
    static void Describe(Type<EnableEvent>& type);
    void OnEnable() override { onEnable(); }
    void OnDisable() override { onDisable(); }

    Action onEnable;
    Action onDisable;
};

}  // namespace Corvella::Scripts
