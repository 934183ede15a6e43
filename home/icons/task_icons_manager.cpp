/*
 * Keeps at most one icon per task on the map, all of them children of TaskIconsArtObj, and hides
 * or shows them at two levels. The layer as a whole is switched by the option panel's events and
 * by callers, while ShowOnly switches the icons one by one when a panel opens or closes.
 * TaskIconPool is the shared list: AddIcon appends, RemoveTaskIconFromTheList erases, and lookups
 * and loops go through it. The tutorial lights the arrows on the icons until a touch puts them
 * out.
 */
#include "home/icons/task_icons_manager.h"

#include <algorithm>

#include "core/utils/linq_utils.h"
#include "engine/data/type.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/my_area_controller.h"
#include "home/decoration/decor_option_panel.h"
#include "home/decoration/decoration_manager.h"
#include "home/icons/task_icon_ui_manager.h"
#include "home/map/map_manager.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_tasks_manager.h"

namespace Corvella::Scripts {

void TaskIconsManager::Describe(Type<TaskIconsManager>& type) {
    type.Field("TaskIconsArtObj", &TaskIconsManager::TaskIconsArtObj)
        .Field("TaskIconPrefabObj", &TaskIconsManager::TaskIconPrefabObj)
        .Field("ArrowsHintTemplate", &TaskIconsManager::ArrowsHintTemplate)
        .Field("IconTypeSprites", &TaskIconsManager::IconTypeSprites);
}

void TaskIconsManager::OnCreate() {
    Instance = this;
    TaskIconsArtObj->SetActive(true);
}

void TaskIconsManager::OnStart() {
    DecorOptionPanel& panel = *DecorOptionPanel::Instance;
    // The option panel's events drive the layer: a request for a change hides it, and a cancelled
    // one lets it show again.
    panel.OnDecorChangeRequestToEveryOne.Subscribe(this, [this](Tasks::TaskID, int) { HideAllTaskIconsFromMap(); });
    panel.OnDecorCANCELRequestToEveryOne.Subscribe(this, [this](Tasks::TaskID) { ShowAllTaskIconsFromMap(); });
}

void TaskIconsManager::AddTodoIconOnMap(const std::vector<const TaskDataModel*>& rows) {
    if (rows.empty()) return Log::Warning("AddTodoIconOnMap: CurrentTodoTaskList_ is null or empty.");
    if (!TaskIconPrefabObj || !TaskIconsArtObj) {
        return Log::Error("AddTodoIconOnMap: TaskIconPrefabObj or TaskIconsArtObj is not assigned.");
    }
    if (!ShownArea()) {
        return Log::Warning("AddTodoIconOnMap: CurrentAreaController is null.");
    }
    // Rows may repeat across calls: a task that already has an icon is skipped, and a null row
    // doesn't stop the rest.
    for (const TaskDataModel* row : rows) {
        if (!row) {
            Log::Warning("AddTodoIconOnMap: Encountered null TaskDataModel.");
        } else if (!Find(row->TaskID)) {
            AddIcon(*row);
        }
    }
}

void TaskIconsManager::AddIcon(const TaskDataModel& row) {
    const auto* anchor = ShownArea()->GetTaskIconDetails(row.TaskID);
    if (!anchor) return Log::Warning("AddTodoIconOnMap: No TaskIconDetails found for TaskID {}.", NameOf(row.TaskID));
    const Ref<TaskIconUiManager> icon = Instantiate(*TaskIconPrefabObj, TaskIconsArtObj);
    if (!icon) return Log::Error("AddTodoIconOnMap: Failed to instantiate TaskIcon.");
    icon->Configure(row, *anchor);
    TaskIconPool.push_back(icon);
}

Sprite TaskIconsManager::IconOf(Tasks::TaskID task) const {
    const Ref<MyAreaController> area = ShownArea();
    const DecorationTaskIconDataModel* anchor = area ? area->GetTaskIconDetails(task) : nullptr;
    const Sprite own =
        anchor ? LinqUtils::ElementAtOrDefault(IconTypeSprites, static_cast<int>(anchor->TaskIconType)) : Sprite();
    // ADD stands in when no area is shown, the area has no details for the task, or the sprite
    // list has nothing usable at its index.
    return own ? own : LinqUtils::ElementAtOrDefault(IconTypeSprites, static_cast<int>(TASKICON_IMAGE_TYPE::ADD));
}

std::vector<Vec2> TaskIconsManager::IconPositions() const {
    std::vector<Vec2> positions;
    for (const Ref<TaskIconUiManager>& icon : TaskIconPool) {
        // The task being decorated gives up its place, so a new icon may land where the old one
        // stood.
        if (!DecorationManager::Instance->IsDecorating(icon->MyTaskID)) positions.push_back(icon->TaskIconPosition);
    }
    return positions;
}

Ref<TaskIconUiManager> TaskIconsManager::Find(Tasks::TaskID task) const {
    const auto icon = std::ranges::find(TaskIconPool, task, [](auto each) { return each->MyTaskID; });
    return icon == TaskIconPool.end() ? nullptr : *icon;
}

void TaskIconsManager::RemoveTaskIconFromTheList(Tasks::TaskID task) {
    const Ref<TaskIconUiManager> icon = Find(task);
    if (!icon) return;
    // Leaves the pool before it is destroyed, so that no later loop meets a dead icon.
    std::erase(TaskIconPool, icon);
    icon->object().Destroy();
}

void TaskIconsManager::CheckForAnyTaskCompleted() { TodoTasksManager::Instance->RetireCompletedTask(); }

void TaskIconsManager::ShowAllTaskIconsFromMap() {
    // A request to show is dropped, not remembered, while another area is on screen or a
    // conversation holds the icons back; someone has to ask again afterwards.
    if (MapManager::Instance->IsShowingCurrentArea() && !isTaskVisiblitySetOffByConversation) {
        TaskIconsArtObj->SetActive(true);
    }
}

void TaskIconsManager::HideAllTaskIconsFromMap() { TaskIconsArtObj->SetActive(false); }

void TaskIconsManager::ShowOnly(const TaskIconUiManager* icon) {
    for (const Ref<TaskIconUiManager>& each : TaskIconPool) each->object().SetActive(!icon || each == icon);
}

bool TaskIconsManager::IsAnyTaskPanelOpen() const {
    return std::ranges::any_of(TaskIconPool, [](auto icon) { return icon->IsPanelOpen(); });
}

void TaskIconsManager::CloseTaskPanelIfOpenAny() {
    // HideTaskIconPanel changes what is active but not the pool, so the loop over it stays valid.
    for (const Ref<TaskIconUiManager>& icon : TaskIconPool) icon->HideTaskIconPanel();
}

void TaskIconsManager::ShowTaskDesignTutorialSecondTime() {
    if (SoftMaskArrowTutorialObj) return;
    SoftMaskArrowTutorialObj = Instantiate(*ArrowsHintTemplate, TaskIconsArtObj);
    // 300 units beyond the reference width give a scale of 1.2; narrower screens stay at 1.
    SoftMaskArrowTutorialObj->SetLocalScale(1 + std::max(Screen::Size().x - Screen::kReference.x, 0.f) / 1500);
    for (const Ref<TaskIconUiManager>& icon : TaskIconPool) icon->SetArrowVisible(true);
}

void TaskIconsManager::HideTaskDesignTutorial() {
    for (const Ref<TaskIconUiManager>& icon : TaskIconPool) icon->SetArrowVisible(false);
    if (SoftMaskArrowTutorialObj) SoftMaskArrowTutorialObj->DestroyNow();
}

Routine TaskIconSecondTimeDesignTutorial::InitialRestrictionTimer() {
    // Touches in the first 1.5 seconds are ignored, so that a tap left over from the story before
    // doesn't dismiss the hint unseen.
    co_await Seconds(1.5f);
    isAllowedToAcceptTouch = true;
}

void TaskIconSecondTimeDesignTutorial::OnUpdate() {
    if (isAllowedToAcceptTouch && Input::PointerWentDown()) TaskIconsManager::Instance->HideTaskDesignTutorial();
}

}  // namespace Corvella::Scripts
