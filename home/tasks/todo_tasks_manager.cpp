/*
 * Keeps the record's list of open tasks and has the panel and the map icons follow it. An entry is
 * added when a finished task unlocks it, flagged by SetTaskAsCompleted, and stays until the panel
 * opens and RetireCompletedTask removes it. An empty list means the area is finished, and
 * UpgradeToNextArea then starts the next one with its first task. Edits go directly into the
 * record's own list, so each must be followed by SaveEntries.
 */
#include "home/tasks/todo_tasks_manager.h"

#include <algorithm>

#include "core/save/player_progress_data.h"
#include "engine/data/type.h"
#include "home/areas/map_area_controller.h"
#include "home/decoration/decoration_manager.h"
#include "home/icons/task_icons_manager.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_tasks_ui_controller.h"

namespace Corvella::Scripts {
namespace {

// A reference to the record's list, not a copy: adding or erasing entries invalidates pointers and
// iterators into it.
std::vector<TodoDataModel>& Entries() { return Record().GetCompleteTodoList(); }

void SaveEntries() { Record().SetTodoList(Entries()); }

TodoDataModel* EntryOf(Tasks::TaskID task) {
    const auto entry = std::ranges::find(Entries(), task, &TodoDataModel::TaskID);
    return entry == Entries().end() ? nullptr : &*entry;
}

/// The current area's first task and those that its finished tasks unlock, as far as they are still to do.
std::vector<TodoDataModel> OpenTasksByDecor() {
    const TaskList& tasks = *TaskList::Instance;
    const AREAS area = Record().CurrentAreaID();
    // A saved option of 0 means that the task has not been decorated yet.
    const auto isDone = [area](Tasks::TaskID task) { return DecorationManager::SavedOption(area, task) != 0; };
    std::vector<TodoDataModel> open;
    // Takes null as well, since both lookups below may find no row.
    const auto offer = [&](const TaskDataModel* row) {
        if (row && !isDone(row->TaskID)) open.push_back({row->TaskID});
    };
    // No finished task leads to the area's first one, so it is offered separately. If A is done
    // and unlocks B and C, and B is done too, C is offered through A and whatever follows B
    // through B.
    offer(tasks.GetTaskDetails(tasks.GetStartTaskIDinArea(area)));
    for (const TaskDataModel& row : tasks.TaskDataObj) {
        if (row.Area != area || !isDone(row.TaskID)) continue;
        offer(tasks.GetNextSubAreaTaskToUnlock(area, row.TaskID));
        std::ranges::for_each(tasks.UnlockAfterThisTaskComplete(area, row.TaskID), offer);
    }
    return open;
}

}  // namespace

void TodoTasksManager::Describe(Type<TodoTasksManager>& type) {
    type.Field("TodoTaskUiRef", &TodoTasksManager::TodoTaskUiRef);
}

void TodoTasksManager::SetupTodoList() {
    // Runs once per new game, as the flag is cleared at the end; a list that already has entries
    // is left alone.
    if (Record().isFreshGameStarted() == 1 && Entries().empty()) {
        Record().SetCurrentAreaID(AREAS::LIVING_ROOM);
        Record().SetTodoList({{Tasks::TaskID::A1_LIVING_CLEAN_AREA}});
        Record().SetIsFreshGameStarted(0);
    }
    // A damaged save that has lost its list would leave nothing to do for ever.
    if (Entries().empty()) Record().SetTodoList(OpenTasksByDecor());
    UpdateTodoUiList();
}

// May be called after any change, because the panel skips tasks that already have a card. An ID
// missing from the table gives a null row, which the panel skips too.
void TodoTasksManager::UpdateTodoUiList() {
    std::vector<const TaskDataModel*> rows;
    for (const TodoDataModel& entry : Entries()) rows.push_back(TaskList::Instance->GetTaskDetails(entry.TaskID));
    TodoTaskUiRef->AddTodoCardsForDisplay(rows);
    TaskIconsManager::Instance->AddTodoIconOnMap(rows);
}

void TodoTasksManager::SetTaskAsCompleted(Tasks::TaskID task) {
    // Or-ing keeps the flags of other entries that were completed but not yet retired.
    for (TodoDataModel& entry : Entries()) entry.isTaskCompleted |= entry.TaskID == task;
    SaveEntries();
}

// Adds the next task of the chain and then the tasks that depend on the completed one. Call it
// once per completed task, as a second call would add the same entries again.
void TodoTasksManager::AddNewTasksInTodoList(Tasks::TaskID completedTask) {
    const AREAS area = Record().CurrentAreaID();
    if (const TaskDataModel* next = TaskList::Instance->GetNextSubAreaTaskToUnlock(area, completedTask)) {
        Entries().push_back({next->TaskID});
    }
    for (const TaskDataModel* row : TaskList::Instance->UnlockAfterThisTaskComplete(area, completedTask)) {
        Entries().push_back({row->TaskID});
    }
    SaveEntries();
    UpdateTodoUiList();
}

void TodoTasksManager::RetireCompletedTask() {
    const auto entry = std::ranges::find(Entries(), true, &TodoDataModel::isTaskCompleted);
    if (entry == Entries().end()) return;
    // Copied before the erase, which invalidates the iterator.
    const Tasks::TaskID task = entry->TaskID;
    Entries().erase(entry);
    Record().SetTotalStarsCompletedInArea(Record().TotalStarsCompletedInArea() +
                                          TaskList::Instance->GetRequiredStarForRespectiveTask(task));
    SaveEntries();
    TaskIconsManager::Instance->RemoveTaskIconFromTheList(task);
    TodoTaskUiRef->ShowTaskCompletionAndDestory(task);
}

// An entry that is completed but not yet retired still keeps the area open.
bool TodoTasksManager::isDecorationOverOfCurrentArea() const { return Entries().empty(); }

void TodoTasksManager::UpgradeToNextArea() {
    const auto area = static_cast<AREAS>(static_cast<int>(Record().CurrentAreaID()) + 1);
    // Both counters belong to one area, so the gifts and the bar start from nothing in the next.
    Record().SetTotalBoxesCollectedInArea(0);
    Record().SetTotalStarsCompletedInArea(0);
    Record().SetCurrentAreaID(area);
    // Comes after the new area is set, as hiding the panel also refreshes the area name on it.
    TodoTaskUiRef->SetTodoUiVisiblity(false);
    MapAreasManager::Instance->ShowAreaInMap(area);
    Entries().push_back({TaskList::Instance->GetStartTaskIDinArea(area)});
    SaveEntries();
    UpdateTodoUiList();
}

void TodoTasksManager::MarkNewCardShown(Tasks::TaskID task) {
    if (TodoDataModel* entry = EntryOf(task)) entry->isNewCard = true;
    SaveEntries();
}

bool TodoTasksManager::isNewCardShownAlready(Tasks::TaskID task) const {
    const TodoDataModel* entry = EntryOf(task);
    return entry && entry->isNewCard;
}

// With three entries of which one is completed this gives 2, even before that one is retired.
int TodoTasksManager::OpenTaskCount() const {
    return static_cast<int>(std::ranges::count(Entries(), false, &TodoDataModel::isTaskCompleted));
}

}  // namespace Corvella::Scripts
