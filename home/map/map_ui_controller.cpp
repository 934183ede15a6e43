/*
 * Switches the map's overlays: blueprint requests go on to BluePrintManager, while the loading
 * page and the long-press bar are handled here.
 */
#include "home/map/map_ui_controller.h"

#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "engine/motion/animator.h"
#include "home/story/blue_print_manager.h"

namespace Corvella::Scripts {

void MapUiController::Describe(Type<MapUiController>& type) {
    type.Field("LoadingPageObj", &MapUiController::LoadingPageObj)
        .Field("LoadingObjectRectTransform", &MapUiController::LoadingObjectRectTransform)
        .Field("offset", &MapUiController::offset)
        .Operation("BluePrintCloseButton", &MapUiController::BluePrintCloseButton);
}

// A blueprint opened from here can be closed by the player, unlike the one a story opens, and
// HideBluePrint relies on that.
void MapUiController::SetVisiblityBluePrint(bool visible) {
    if (visible) {
        BluePrintManager::Instance->ShowBluePrint(true);
    } else {
        BluePrintManager::Instance->HideBluePrint();
    }
}

void MapUiController::SetVisiblityLoadingPage(bool visible) { LoadingPageObj->SetActive(visible); }

void MapUiController::ShowDecorLoadingBar(Vec2 touchPoint) {
    LoadingObjectRectTransform->SetActive(true);
    // The offset is added before the conversion, so it shifts the bar on the screen, not in the
    // world.
    LoadingObjectRectTransform->SetPosition(Camera::Main->ScreenToWorld(touchPoint + offset));
    LoadingObjectRectTransform->Get<Animator>()->SetTrigger("LOAD");
}

void MapUiController::HideDecorLoadingBar() { LoadingObjectRectTransform->SetActive(false); }

}  // namespace Corvella::Scripts
