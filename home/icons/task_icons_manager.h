#pragma once

#include "core/prelude.h"
#include "core/save/tasks.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

class TaskIconUiManager;
struct TaskDataModel;

/// The layer of icons that stand for the open tasks on the map.
class TaskIconsManager : public Component {
public:
    static inline Ref<TaskIconsManager> Instance;
    static void Describe(Type<TaskIconsManager>& type);

    void AddTodoIconOnMap(const std::vector<const TaskDataModel*>& rows);
    void RemoveTaskIconFromTheList(Tasks::TaskID task);
    void CheckForAnyTaskCompleted();
    void ShowAllTaskIconsFromMap();
    void HideAllTaskIconsFromMap();
    /// Deactivates every icon but one, or with null activates them all.
    void ShowOnly(const TaskIconUiManager* icon);
    bool IsAnyTaskPanelOpen() const;
    void CloseTaskPanelIfOpenAny();
    void ShowTaskDesignTutorialSecondTime();
    void HideTaskDesignTutorial();
    /// The picture that the area on screen gives a task.
    Sprite IconOf(Tasks::TaskID task) const;
    /// In the world, without the icon of a task that is being finished.
    std::vector<Vec2> IconPositions() const;

    void OnCreate() override;
    void OnStart() override;

    Ref<Object> TaskIconsArtObj;
    Ref<TaskIconUiManager> TaskIconPrefabObj;
    Ref<Object> ArrowsHintTemplate;
    std::vector<Sprite> IconTypeSprites;
    bool isTaskVisiblitySetOffByConversation = false;

private:
    void AddIcon(const TaskDataModel& row);
    Ref<TaskIconUiManager> Find(Tasks::TaskID task) const;

    std::vector<Ref<TaskIconUiManager>> TaskIconPool;
    Ref<Object> SoftMaskArrowTutorialObj;
};

/// The hint that points at every icon after the first task's story, until the next touch.
class TaskIconSecondTimeDesignTutorial : public Component {
public:
    void OnEnable() override { StartRoutine(InitialRestrictionTimer()); }
    void OnUpdate() override;

private:
    Routine InitialRestrictionTimer();

    bool isAllowedToAcceptTouch = false;
};

}  // namespace Corvella::Scripts
