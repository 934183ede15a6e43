/*
 * Takes a decoration from its request to its saved choice. A cleaning task is handed to the area,
 * any other to the option panel, and both OnActivityOver and the panel's confirmation lead to
 * DecorationCompleted. There the choice, the to-do list, the stars and the map are updated in one
 * write, after which the current task is cleared. A new decoration may begin once CurrentDecorID
 * is NONE again.
 */
#include "home/decoration/decoration_manager.h"

#include "core/game_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "engine/data/type.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/my_area_controller.h"
#include "home/decoration/decor_option_panel.h"
#include "home/icons/task_icons_manager.h"
#include "home/map/map_manager.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_tasks_manager.h"

namespace Corvella::Scripts {
namespace {

/// A task's place in the saved choices of an area, from 0.
int PlaceIn(AREAS area, Tasks::TaskID task) {
    // Task ids start at 1 and run in one block per area. If a block held 10 ids, task 13 in the
    // second area would get 13 - 1 - 10 = 2.
    return static_cast<int>(task) - 1 - (static_cast<int>(area) - 1) * Tasks::kIdsPerArea;
}

void DeductStarsForTheDecoration(Tasks::TaskID task) {
    const int price = TaskList::Instance->GetRequiredStarForRespectiveTask(task);
    GUICounter& stars = *HudController::Instance->Stars;
    // The counter is left as it is when it holds fewer stars than the price.
    if (stars.GetValue() >= price) stars.UpdateReward(price, true);
}

}  // namespace

void DecorationManager::Describe(Type<DecorationManager>& type) {
    type.Field("CleanParticleEffect", &DecorationManager::CleanParticleEffect);
}

// The first id of each area's block is its cleaning task: with 10 ids per area, these would be 1,
// 11, 21 and so on.
bool DecorationManager::IsCleaningTask(Tasks::TaskID task) { return static_cast<int>(task) % Tasks::kIdsPerArea == 1; }

int DecorationManager::SavedOption(AREAS area, Tasks::TaskID task) {
    return Record().GetDecorOptionSeletedID_(area, PlaceIn(area, task));
}

bool DecorationManager::isTaskIdDecorationCompleted(Tasks::TaskID task) const {
    return SavedOption(MapManager::Instance->CurrentlyShowingAreaID, task) > 0;
}

void DecorationManager::DecorationChangeRequest(Tasks::TaskID task, bool touched) {
    BeginDecoration(task);
    isTouchedDecorShowing = touched;
    if (IsCleaningTask(task)) {
        ShownArea()->CleanOldDebrisFromArea(false);
    } else {
        DecorOptionPanel::Instance->ShowDecorPanel(task);
    }
}

void DecorationManager::OnActivityOver() {
    if (GameManager::Instance->isTargetDeviceLowEnd()) {
        Log::Info("SKIPPED AS TARGET IS LOW END DEVICE&&&&&&&&&&");
    } else {
        CleanParticleEffect->SetActive(true);
    }
    // Cleaning offers no choice, so 1 is saved, since a value above 0 marks a task as completed.
    // CurrentDecorID must still be set at this point.
    DecorationCompleted(CurrentDecorID, 1);
}

void DecorationManager::DecorationCompleted(Tasks::TaskID task, int option) {
    MapManager& map = *MapManager::Instance;
    ++DecorationsCompletedInThisSessions;
    // Has to be read before the write. Once the option is saved the task counts as decorated, and
    // no stars would be deducted.
    const bool wasDecoratedBefore = isTaskIdDecorationCompleted(task);
    // The choice, the price, the to-do list and the move to the next area are saved together or not at all.
    PlayerProgressData::InOneWrite([&] {
        Record().SaveDecorOption(map.CurrentlyShowingAreaID, PlaceIn(map.CurrentlyShowingAreaID, task), option);
        if (!map.isTaskCompletedDebugFlag) AdvanceTodoList(task, wasDecoratedBefore);
        map.CompletedDecorationOperation(task, wasDecoratedBefore);
    });
    EndDecoration();
    LogFirstSteps();
}

void DecorationManager::AdvanceTodoList(Tasks::TaskID task, bool wasDecoratedBefore) const {
    TodoTasksManager::Instance->SetTaskAsCompleted(task);
    // A decoration that was opened by touching it ticks off its task but brings no new ones into
    // the list.
    if (!isTouchedDecorShowing) TodoTasksManager::Instance->AddNewTasksInTodoList(task);
    // Changing an existing decoration is free; only the first one costs stars.
    if (!wasDecoratedBefore) DeductStarsForTheDecoration(task);
    TaskIconsManager::Instance->CheckForAnyTaskCompleted();
}

void DecorationManager::EndDecoration() {
    isTouchedDecorShowing = false;
    CurrentDecorID = Tasks::TaskID::NONE;
}

// The second event relies on a counter that starts at 0 with the manager, so it marks the second
// completion since then, not the second in the save.
void DecorationManager::LogFirstSteps() const {
    if (Record().MatchLevelNum() != 1 || Prefs().GetInt(Pref::kPlayerFirstTimeFlow) != 1) return;
    if (Record().CurrentAreaID() == AREAS::LIVING_ROOM) AnalyticsManager::LogBasicEvent("FIRST_9_CLEANTASK_FINISH");
    if (DecorationsCompletedInThisSessions == 2) AnalyticsManager::LogBasicEvent("FIRST_10_SECONDTASK_FINISH");
}

void DecorationManager::HideOldDebris() { ShownArea()->SetOldDebrisFromAreaVisiblity(false); }

void DecorationManager::ShowShineOnAllPropsForPreview() { ShownArea()->ShowShineOnNewProps(); }

}  // namespace Corvella::Scripts
