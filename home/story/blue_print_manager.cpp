/*
 * Unrolls the shown area's blueprint by growing the fill of two images while a roller follows the
 * edge, and rolls it back the same way. Opening and closing both stop running routines first, so
 * that two rolls never pull the fill in opposite directions. Whether it was opened as closable
 * decides if the touch hint appears and if the HUD returns at the end.
 */
#include "home/story/blue_print_manager.h"

#include "core/sound/sound_base.h"
#include "economy/hud/hud_controller.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/my_area_controller.h"

namespace Corvella::Scripts {

void BluePrintManager::Describe(Type<BluePrintManager>& type) {
    type.Field("BluePrintArtObj", &BluePrintManager::BluePrintArtObj)
        .Field("BluePrintImage", &BluePrintManager::BluePrintImage)
        .Field("BluePrintDummyImage", &BluePrintManager::BluePrintDummyImage)
        .Field("BluePrintRoller", &BluePrintManager::BluePrintRoller)
        .Field("TouchToCloseObj", &BluePrintManager::TouchToCloseObj);
}

void BluePrintManager::OnStart() {
    BluePrintArtObj->SetActive(false);
    SetBluePrint();
}

void BluePrintManager::SetBluePrint() {
    // With no area shown, the images keep the sprite they have.
    if (const auto area = ShownArea()) {
        BluePrintImage->sprite = BluePrintDummyImage->sprite = area->BluePrintImage;
    }
}

void BluePrintManager::ShowBluePrint(bool closable) {
    isTouchAllowedToClose = closable;
    BluePrintArtObj->SetActive(true);
    SetFill(0);
    HudController::Instance->HideAllHudElements();
    StopAllRoutines();
    StartRoutine(RollOut());
}

void BluePrintManager::HideBluePrint() {
    if (!isTouchAllowedToClose || !IsShowing()) return;
    PlaySound(Sound::ButtonClick);
    RollHideBluePrint();
}

// Has no closable test, as a story uses it to take away the blueprint it opened as not closable.
void BluePrintManager::RollHideBluePrint() {
    StopAllRoutines();
    StartRoutine(RollIn());
}

Routine BluePrintManager::RollOut() {
    co_await Roll(1);
    if (isTouchAllowedToClose) ShowTouchToClose();
}

void BluePrintManager::ShowTouchToClose() {
    TouchToCloseObj->SetActive(true);
    SetOpacity(*TouchToCloseObj, 1);
    Animate(*TouchToCloseObj).Fade(0, 1).After(1).Looping(Loop::PingPong);
}

Routine BluePrintManager::RollIn() {
    // Rolling in takes about 0.91 seconds, against one second for rolling out.
    co_await Roll(-1.1f);
    BluePrintArtObj->SetActive(false);
    // After a blueprint opened by a story the HUD stays hidden; the conversation brings it back
    // when it ends.
    if (isTouchAllowedToClose) HudController::Instance->ShowAllHudElements();
}

Routine BluePrintManager::Roll(float speed) {
    PlaySound(Sound::SlidePopup);
    StopTweens(*TouchToCloseObj);
    TouchToCloseObj->SetActive(false);
    BluePrintRoller->SetActive(true);
    const float end = speed > 0 ? 1 : 0;
    // The exact comparison is sound because Clamp01 ends the last step on precisely 0 or 1.
    while (BluePrintImage->fillAmount != end) {
        co_await NextFrame();
        SetFill(Clamp01(BluePrintImage->fillAmount + speed * Time::Delta()));
    }
    BluePrintRoller->SetActive(false);
}

void BluePrintManager::SetFill(float fill) {
    constexpr float kRollerLead = 40;
    BluePrintImage->fillAmount = BluePrintDummyImage->fillAmount = fill;
    // The position is measured from the image's centre: at a width of 800, a fill of 0.25 puts the
    // roller at -200 + 40 = -160.
    BluePrintRoller->SetLocalX(BluePrintImage->object().Size().x * (fill - 0.5f) + kRollerLead);
}

}  // namespace Corvella::Scripts
