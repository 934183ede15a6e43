/*
 * Keeps one area instantiated as a child of this object. OnCreate picks the first one and
 * ShowAnotherArea swaps it in a timed routine; both end in TryLoad, which takes the template from
 * the built-in resources or from a downloaded bundle. When that fails, LoadStandIn puts up an
 * earlier area instead. The area really shown is written to MapManager, and code after a load must
 * read it there, since it can differ from the one asked for.
 */
#include "home/areas/area_loader_manager.h"

#include <array>

#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "core/utils/linq_utils.h"
#include "engine/data/resources.h"
#include "home/areas/asset_bundle_controller.h"
#include "home/areas/my_area_controller.h"
#include "home/icons/task_icons_manager.h"
#include "home/map/map_manager.h"
#include "home/map/map_ui_controller.h"
#include "home/story/blue_print_manager.h"
#include "home/story/conversation_manager.h"
#include "home/tasks/todo_tasks_manager.h"

namespace Corvella::Scripts {
namespace {

constexpr std::array kBuiltInAreas{"LOCATIONS/A1_LIVINGROOM", "LOCATIONS/A2_KITCHEN",  "LOCATIONS/A3_BEDROOM",
                                   "LOCATIONS/A4_OFFICEDESK", "LOCATIONS/A5_KIDSROOM", "LOCATIONS/A6_CAFE"};

const char* ResourcePath(AREAS area) {
    const int index = static_cast<int>(area) - 1;
    // Area 3 gives index 2. An index outside the table falls back to the first path.
    return kBuiltInAreas[LinqUtils::InsideBounds(kBuiltInAreas, index) ? index : 0];
}

std::string BundleName(AREAS area) { return AssetBundleController::GetAssetBundleName(static_cast<int>(area)); }

}  // namespace

void AreaLoaderManager::OnCreate() {
    Instance = this;
    gameSettings = &GameSettings::Load();
    MainAreaLoadedObjRef = object().Child(0);
    // A child already present counts as the loaded area, and nothing more is created.
    if (MainAreaLoadedObjRef) return;

    const AREAS current = Record().CurrentAreaID();
    const auto last = static_cast<AREAS>(gameSettings->AreaCount);
    if (current > last || IsBuiltIn(current)) {
        // With an AreaCount of 12, a player at area 13 gets area 12; a current area within the
        // count passes unchanged.
        LoadAssetManually(std::min(current, last));
    } else if (isAssetBundleOfAreaAvailable(current)) {
        Log::Info("+++++++++++++ ASSET AVAIABLE , LOAING MAnually");
        LoadAssetManually(current);
    } else {
        LoadStandIn();
    }
}

bool AreaLoaderManager::IsBuiltIn(AREAS area) const {
    return area > AREAS::NONE && static_cast<int>(area) <= gameSettings->AreasInsideTheBuild;
}

bool AreaLoaderManager::isAssetBundleOfAreaAvailable(AREAS area) {
    return AssetBundleController::isAssetBundleAvailable(BundleName(area));
}

void AreaLoaderManager::LoadAssetManually(AREAS area) {
    if (TryLoad(area)) return;
    Log::Warning(
        "************FAILED TO LOAD -- lOADING CAFE FOR NOW. Show popup to download latest locations .. PLUS ASK HIM "
        "TO CONNECT TO BETTER INTERNET ");
    LoadStandIn();
    // While the scene is being created, its popups may not be there yet.
    CallAfter(0, [] { PopupManager::Instance->NewRoomsDownload->Show(); });
}

bool AreaLoaderManager::TryLoad(AREAS area) {
    const Object* original = nullptr;
    if (IsBuiltIn(area)) {
        original = Resources::Template(ResourcePath(area));
    } else if (isAssetBundleOfAreaAvailable(area)) {
        const AreaBundle* bundle = AssetBundleController::Instance->LoadAssetBundle(BundleName(area));
        // The bundle may be null even though it was reported as available; the original then stays
        // null and the load counts as failed.
        if (bundle) original = &bundle->FirstAsset();
    }
    if (!original) return false;
    if (MapManager::Instance) MapManager::Instance->CurrentlyShowingAreaID = area;
    MainAreaLoadedObjRef = Instantiate(*original, &object());
    return true;
}

void AreaLoaderManager::LoadStandIn() {
    isCurrentAreaLoadedAndShowingSame = false;
    const auto previous = static_cast<AREAS>(static_cast<int>(Record().CurrentAreaID()) - 1);
    if (isAssetBundleOfAreaAvailable(previous)) {
        Log::Warning("+++++++++++++ WARNING  :: ASSET NOT AVAIABLE  , LOAING PREVIOUS LOCATION FOR NOW");
        if (TryLoad(previous)) return;
    }
    TryLoad(static_cast<AREAS>(gameSettings->AreasInsideTheBuild));
}

void AreaLoaderManager::UnloadAssetManually() {
    // The room goes first, so that its pictures are no longer in use when the unused ones are
    // released.
    if (MainAreaLoadedObjRef) MainAreaLoadedObjRef->DestroyNow();
    Resources::ReleaseUnusedPictures();
}

void AreaLoaderManager::ShowAnotherArea(AREAS area) {
    // An earlier change still under way is dropped, so two routines never unload and load over
    // each other.
    Stop(areaChange);
    areaChange = StartRoutine(LoadAnotherCurrentAreaAtRuntime(area));
}

Routine AreaLoaderManager::LoadAnotherCurrentAreaAtRuntime(AREAS area) {
    MapUiController::Instance->SetVisiblityLoadingPage(true);
    co_await Seconds(0.1f);  // The page must be on screen before the room disappears.
    UnloadAssetManually();
    co_await Seconds(0.3f);
    LoadAssetManually(area);
    co_await Seconds(0.3f);

    BluePrintManager::Instance->SetBluePrint();
    MapUiController::Instance->SetVisiblityLoadingPage(false);
    TodoTasksManager::Instance->UpdateTodoUiList();
    HideFeaturesIfAnotherAreaLoaded(MapManager::Instance->CurrentlyShowingAreaID);
}

void AreaLoaderManager::HideFeaturesIfAnotherAreaLoaded(AREAS area) {
    // Task icons belong to the current area, so they stay hidden over any other room and while a
    // conversation holds the map.
    if (area == Record().CurrentAreaID() && !ConversationManager::Instance->IsHoldingMap()) {
        TaskIconsManager::Instance->ShowAllTaskIconsFromMap();
    } else {
        TaskIconsManager::Instance->HideAllTaskIconsFromMap();
    }
}

Ref<MyAreaController> AreaLoaderManager::GetCurrentAreaController() const {
    return MainAreaLoadedObjRef ? MainAreaLoadedObjRef->Get<MyAreaController>() : nullptr;
}

const std::vector<Sprite>* AreaLoaderManager::GetOptionIconsForDecor(Tasks::TaskID task) const {
    // Call this only while an area is loaded; the reference is not tested here, unlike in
    // GetCurrentAreaController.
    return MainAreaLoadedObjRef->Get<OptionsIconController>()->GetOptionIcons(task);
}

}  // namespace Corvella::Scripts
