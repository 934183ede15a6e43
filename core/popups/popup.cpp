/*
 * Opens and closes popups, which exist as templates and as live copies made from them. Show on a
 * template finds or creates a live copy and opens that one; HidePopup on a template passes the
 * call to its live copy. Closing locks the buttons, starts the hide clip and sets a delayed
 * destroy, while OnHideEvent runs the callbacks and removes the popup. Both phases share pending_,
 * which holds the one delayed call in force, and SetHiding cancels it at every change of phase.
 */
#include "core/popups/popup.h"

#include "core/flow/scene_loading_manager.h"
#include "core/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/hud/hud_controller.h"
#include "engine/application.h"
#include "engine/data/type.h"
#include "engine/motion/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"

namespace Corvella::Scripts {

void Popup::Describe(Type<Popup>& type) {
    type.Field("animator", &Popup::animator)
        .Field("noFade", &Popup::noFade)
        .Field("FadeAmount", &Popup::FadeAmount)
        .Field("backButton", &Popup::backButton)
        .Field("isDeactivateOnClose", &Popup::isDeactivateOnClose)
        .Field("isShowTopHudInGameplay", &Popup::isShowTopHudInGameplay)
        .Operation("Show", &Popup::ShowNext)
        .Operation("Hide", &Popup::Hide)
        .Operation("HidePopup", &Popup::HidePopup)
        .Operation("BackButton", &Popup::BackButton)
        .Operation("VideoPopupHideDueToRewardedVideo", &Popup::VideoPopupHideDueToRewardedVideo)
        .Operation("StopVoiceCloseButtonWithClickSound", &Popup::StopVoiceCloseButtonWithClickSound)
        .Operation("OnHideEvent", &Popup::OnHideEvent)
        .Operation("OpenScene", &Popup::OpenScene)
        .Operation("QuitLevel", &Popup::QuitLevel)
        .Operation("SpendLife", &Popup::SpendLife)
        .Operation("QuitGame", &Popup::QuitGame)
        .Operation("ShowToastMessage", &Popup::ShowToastMessage);
}

Ref<Popup> Popup::Show(bool createNewAnyway, std::function<void()> onHide) {
    const Ref<Popup> live = object().IsTemplate() ? GetPopup(createNewAnyway) : Ref(this);
    live->Open(std::move(onHide));
    if (!noFade) PopupManager::Instance->FadeInBehind(*live);
    ShowBeforeAnimation();
    // Held in pending_, so that closing the popup within the second cancels the call.
    if (live->PlayClip("show")) live->pending_ = live->CallAfter(1, [live] { live->AfterShowAnimation(); });
    PlaySound(Sound::SlideSwoosh, 0.5f);
    if (isShowTopHudInGameplay) HudController::Instance->TakeHudInsideTheScreen();
    OnShowPopup(live->object().Name());
    return live;
}

void Popup::Open(std::function<void()> onHide) {
    // Also stops a delayed destroy left from closing, which would otherwise remove the popup after
    // it was opened again.
    SetHiding(false);
    object().SetAsLastSibling();
    object().SetActive(true);
    // Callbacks left from an earlier opening must not run when this one closes.
    OnHide.Clear();
    if (onHide) OnHide.Subscribe(this, std::move(onHide));
}

void Popup::ShowNext(const std::string& popupName) {
    HideThen([popupName] { PopupManager::Instance->Show(popupName); });
}

Ref<Popup> Popup::GetPopup(bool createNewAnyway) {
    const Ref<Popup> live = GetObject();
    // A copy that is closing and will be destroyed cannot be reused, so a new one is made. One
    // that is merely deactivated on closing can be taken again at any time.
    const bool onItsWayOut = live && live->isHiding_ && !live->isDeactivateOnClose;
    return live && !onItsWayOut && !createNewAnyway ? live : Instantiate(*this, &PopupManager::Instance->object());
}

Ref<Popup> Popup::GetObject() const { return PopupManager::Instance->LiveCopy(object().Name()); }

void Popup::BackButton() {
    // Clicks the real button, so the back key does whatever that button is set up to do.
    if (backButton && !isHiding_) backButton->Click();
}

void Popup::Hide() {
    PlaySound(Sound::ButtonClick);
    HidePopup();
}

void Popup::StopVoiceCloseButtonWithClickSound() {
    SoundBase::Instance->StopPlayingSound();
    PlaySound(Sound::ButtonClick);
    Hide();
}

void Popup::HideThen(std::function<void()> next) {
    // While the popup is closing, the next step is dropped, not queued, so a double press cannot
    // open two scenes.
    if (isHiding_) return;
    OnHide.Subscribe(this, std::move(next));
    Hide();
}

void Popup::HidePopup() {
    if (object().IsTemplate()) {
        if (const Ref<Popup> live = GetObject()) live->HidePopup();
        return;
    }
    if (isHiding_) return;
    // Must come before pending_ is set below, because it cancels whatever pending_ holds.
    SetHiding(true);
    PopupManager::Instance->HideMask();
    OnHidePopup(object().Name());

    PlayClip("hide");
    if (!noFade) PopupManager::Instance->ArrangeFader();
    if (isDeactivateOnClose) {
        object().SetActive(false);
    } else {
        // Leaves a second for the hide clip. OnHideEvent may remove the popup sooner.
        pending_ = CallAfter(1, [this] { object().Destroy(); });
    }
    if (isShowTopHudInGameplay && GameManager::InGameplayScene()) PopupManager::Instance->ReleaseTopHud();
}

void Popup::OnHideEvent() {
    // The callbacks are moved out before they run, so each runs once, and one that subscribes anew
    // does not alter the list being run.
    std::exchange(OnHide, {})();
    if (isDeactivateOnClose) {
        object().SetActive(false);
    } else {
        object().DestroyNow();
    }
}

void Popup::SetHiding(bool hiding) {
    isHiding_ = hiding;
    object().GetOrAdd<CanvasGroup>()->interactable = !hiding;
    Stop(pending_);
}

bool Popup::PlayClip(const std::string& name) {
    if (!animator) animator = object().Get<Animator>();
    if (!animator || !animator->HasTrigger(name)) return false;
    animator->SetTrigger(name);
    return true;
}

void Popup::OpenScene(const std::string& scene) {
    // The scene name is copied into the callback, which runs later, when the popup has finished
    // closing.
    HideThen([scene] {
        AnalyticsManager::LogBreadCrumbMessage("OPENSCENE_" + scene);
        if (scene == GameManager::GAMEPLAY_SCENE) {
            // With no heart left the life shop opens and the scene stays. Otherwise at least one
            // heart is there, so the call below does spend it.
            if (!GameManager::Instance->CheckLife()) return;
            GameManager::Instance->SpendLife(1, false);
        }
        SceneLoadingManager::Instance->LoadScene(scene);
    });
}

void Popup::QuitLevel() {
    // A game without a map has no map scene to go back to, so it returns to the splash.
    OpenScene(GameSettings::Load().mapType == MapTypes::NoMap ? GameManager::SPLASH_SCENE : GameManager::MAP_SCENE);
}

void Popup::SpendLife(bool checkLife) {
    Log::Info("POPUP SPENDLIFE #################### {}", object().Name());
    GameManager::Instance->SpendLife(1, checkLife);
}

void Popup::QuitGame() { Application::Quit(); }

}  // namespace Corvella::Scripts
