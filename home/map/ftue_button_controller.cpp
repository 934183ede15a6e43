/*
 * Gives one button a canvas with its own sorting layer, so that it draws above the hint, and takes
 * the canvas away when the hint goes.
 */
#include "home/map/ftue_button_controller.h"

#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "engine/ui/canvas.h"

namespace Corvella::Scripts {

void FtueButtonController::Describe(Type<FtueButtonController>& type) {
    type.Operation("ContinueButtonClicked", &FtueButtonController::ContinueButtonClicked);
}

void FtueButtonController::ConfigureFtueButton(Object& button) {
    TargetButtonObj = &button;
    const Ref<Canvas> canvas = button.GetOrAdd<Canvas>();
    canvas->layer = SortingLayer("INTERACTABLE_UI");
    canvas->order = 1;
}

void FtueButtonController::HideFtue() {
    // No button is set until ConfigureFtueButton has run, and a hint without one can still be
    // closed.
    if (TargetButtonObj) TargetButtonObj->Get<Canvas>()->Remove();
    object().DestroyNow();
}

void FtueButtonController::ContinueButtonClicked() {
    PlaySound(Sound::ButtonClick);
    HideFtue();
}

}  // namespace Corvella::Scripts
