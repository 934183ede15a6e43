#pragma once

#include <functional>

#include "core/prelude.h"

namespace Corvella::Scripts {

/// A dialog over the dimming fader. The one in a slot of the `PopupManager` is usually a template, which shows a
/// live copy of itself. Derived classes have the life-cycle callbacks to themselves.
class Popup : public Component {
public:
    /// Raised with the popup's name when it has been shown, and when it starts to hide.
    static inline Event<const std::string&> OnShowPopup;
    static inline Event<const std::string&> OnHidePopup;

    static void Describe(Type<Popup>& type);

    /// Returns the live copy. `onHide` runs when its hide animation has ended.
    Ref<Popup> Show(bool createNewAnyway = false, std::function<void()> onHide = {});
    /// Hides this popup and then shows the one in the slot of that name. Content calls it as "Show".
    void ShowNext(const std::string& popupName);
    /// The live copy, made if need be, but not shown.
    Ref<Popup> GetPopup(bool createNewAnyway);
    /// Whether there is a live copy, shown or not.
    bool IsActive() const { return GetObject(); }
    Ref<Popup> GetObject() const;
    /// From the start of its hiding a popup takes no input.
    bool IsHiding() const { return isHiding_; }

    virtual void ShowBeforeAnimation() {}
    virtual void AfterShowAnimation() {}
    virtual void BackButton();
    virtual void Hide();
    virtual void VideoPopupHideDueToRewardedVideo() { HidePopup(); }
    virtual void SetRateUsShowingOnAreaComplete() {}
    virtual void ShowToastMessage(const std::string& /*message*/) {}

    /// Hides without the click.
    void HidePopup();
    /// The last event of the hide animation.
    void OnHideEvent();
    void StopVoiceCloseButtonWithClickSound();

    /// Hides and then changes scene. The way into a level costs a heart.
    void OpenScene(const std::string& scene);
    void QuitLevel();
    void SpendLife(bool checkLife);
    void QuitGame();

    Ref<Animator> animator;  ///< The object's own when not given.
    bool noFade = false;
    float FadeAmount = 0.9f;
    Ref<Button> backButton;
    bool isDeactivateOnClose = false;
    bool isShowTopHudInGameplay = false;
    /// Raised when the hide animation has ended. `Show` drops earlier handlers.
    Event<> OnHide;

private:
    void Open(std::function<void()> onHide);
    void HideThen(std::function<void()> next);
    void SetHiding(bool hiding);
    /// Whether there is a clip of that name.
    bool PlayClip(const std::string& name);

    bool isHiding_ = false;
    Ref<Task> pending_;  ///< What is to happen a second after the last show or hide.
};

}  // namespace Corvella::Scripts
