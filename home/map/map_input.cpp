/*
 * Turns a long press on the map into redecorating the item under the finger, and the back key into
 * closing whatever lies in front. InputManager keeps one press as a small state: BeginPress
 * records the time, HoldPress shows the loading bar and then fires, and EndPress cleans up on
 * release or when the camera starts to drag. EditViewController works from kViews, an ordered
 * table of open tests and close actions, which also helps to tell whether the map is busy or the
 * room in view.
 */
#include "home/map/map_input.h"

#include "core/popups/popup_manager.h"
#include "economy/hud/hud_controller.h"
#include "economy/menu/menu_panel_swiper.h"
#include "engine/base/time.h"
#include "engine/draw/camera.h"
#include "engine/input/input.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/area_page_manager.h"
#include "home/cameras/map_camera_drag_controller.h"
#include "home/decoration/decor_option_panel.h"
#include "home/decoration/decoration_item_controller.h"
#include "home/decoration/decoration_manager.h"
#include "home/icons/task_icons_manager.h"
#include "home/map/map_manager.h"
#include "home/map/map_ui_controller.h"
#include "home/story/blue_print_manager.h"
#include "home/story/conversation_manager.h"
#include "home/tasks/todo_tasks_ui_controller.h"

namespace Corvella::Scripts {
namespace {

bool IsPointerOverInterface() {
    const Ref<Object> hit = Input::Raycast(Input::PointerPosition());
    // The map itself is hit through the object that carries MapCameraDragController; any other hit
    // counts as interface, and no hit leaves the press to the map.
    return hit && !hit->Get<MapCameraDragController>();
}

bool IsMapFree() {
    const MapManager& map = *MapManager::Instance;
    return !map.isMapInputRestricted && !DecorationManager::Instance->IsDecorating() &&
           !ConversationManager::Instance->isConversationActive;
}

void RedecorateUnderPointer() {
    const Ref<Object> area = AreaLoaderManager::Instance->MainAreaLoadedObjRef;
    // Checked when the press fires, not when it begins, so a conversation that starts in between
    // still stops it.
    if (!area || !IsMapFree()) return;
    const Ref<Object> picture = TouchMask::FrontMostAt(*area, Camera::Main->ScreenToWorld(Input::PointerPosition()));
    // The picture touched may be a part of an item, so the item is looked for among its parents; a
    // picture without one does nothing.
    if (const auto item = picture ? picture->GetInParents<DecorationItemController>() : nullptr) {
        MapManager::Instance->StartDecorationOperationOnDecorTouch(item->MyTaskDecorID);
    }
}

/// Something over the map that the back key closes.
struct View {
    bool (*isOpen)();
    void (*close)();
};

/// From front to back.
constexpr View kViews[]{
    {[] { return BluePrintManager::Instance->IsShowing(); }, [] { BluePrintManager::Instance->HideBluePrint(); }},
    {[] { return AreaPageManager::Instance->AssetDownloaderUiRef->IsShowing(); },
     [] { AreaPageManager::Instance->AssetDownloaderUiRef->Close(); }},
    {[] { return AreaPageManager::Instance->IsShowing(); }, [] { AreaPageManager::Instance->CloseAreaPage(); }},
    {[] { return TodoTasksUiController::Instance->isTodoPanelShowing(); },
     [] { TodoTasksUiController::Instance->CloseButtonClicked(); }},
    {[] { return DecorOptionPanel::Instance->isDecorOptionPanelOpen; },
     [] { DecorOptionPanel::Instance->DecorOptionPanelClosed(); }},
    {[] { return TaskIconsManager::Instance->IsAnyTaskPanelOpen(); },
     [] { TaskIconsManager::Instance->CloseTaskPanelIfOpenAny(); }},
    {[] { return HudController::Instance->isViewActive; }, [] { HudController::Instance->ViewButtonClicked(); }},
};

const View* FrontView() {
    // The first open entry wins, so the order of the table decides what one press of the back key
    // closes.
    const View* view = std::ranges::find_if(kViews, [](const View& each) { return each.isOpen(); });
    return view == std::end(kViews) ? nullptr : view;
}

}  // namespace

void InputManager::OnUpdate() {
    if (DecorOptionPanel::Instance->isDecorOptionPanelOpen) return;
    if (Input::PointerWentDown()) {
        BeginPress();
    } else if (isDecorTouchedStarted) {
        const bool isHeld = Input::PointerIsDown() && !MapCameraDragController::Instance->isDrag;
        isHeld ? HoldPress() : EndPress();
    }
}

void InputManager::BeginPress() {
    if (IsPointerOverInterface()) return;
    MapUiController::Instance->HideDecorLoadingBar();
    PressTime = Time::Now();
    isDecorTouchedStarted = true;
    isLoadingShowingStarted = false;
}

void InputManager::HoldPress() {
    const double held = Time::Now() - PressTime;
    // The exchange sets the flag as it tests it, so the bar is asked for once per press although
    // this runs every frame. The time test comes first and keeps the flag clear until then.
    if (held > TOUCH_LOADING_START_WAIT_TIME && !std::exchange(isLoadingShowingStarted, true)) {
        MapUiController::Instance->ShowDecorLoadingBar(Input::PointerPosition());
    }
    if (held > TOUCH_WAITTIME) {
        // Cleared before the action, so that a finger still down doesn't fire again in the next
        // frame.
        isDecorTouchedStarted = false;
        RedecorateUnderPointer();
    }
}

void InputManager::EndPress() {
    MapUiController::Instance->HideDecorLoadingBar();
    isDecorTouchedStarted = false;
    // A slow frame may carry the press past the wait and end it at once, without HoldPress having
    // seen it; such a press still counts.
    if (Time::Now() - PressTime > TOUCH_WAITTIME) RedecorateUnderPointer();
}

bool EditViewController::IsMapBusy() {
    const ConversationManager& story = *ConversationManager::Instance;
    return story.isConversationActive || story.IsHoldingMap() || MapManager::Instance->isMapInputRestricted ||
           DecorationManager::Instance->IsDecorating() || FrontView();
}

bool EditViewController::IsRoomInView() {
    return !FrontView() && !AreaLoaderManager::Instance->IsChangingArea() &&
           MenuPanelSwiper::Instance->GetCurrentPage() == MenuPanelSwiper::kMapPage;
}

// Late, so that the popup manager has had its turn: it starts a cooldown when the key closes a popup.
void EditViewController::OnLateUpdate() {
    if (!Input::KeyWentDown(Key::Back) || !PopupManager::Instance->isAllowedToPressEscape) return;
    if (const View* view = FrontView()) view->close();
}

}  // namespace Corvella::Scripts
