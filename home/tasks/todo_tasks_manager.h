#pragma once

#include "core/prelude.h"
#include "core/save/tasks.h"

namespace Corvella::Scripts {

class TodoTasksUiController;

/// Keeps the saved list of the tasks that the player may do now.
class TodoTasksManager : public Component {
public:
    static inline Ref<TodoTasksManager> Instance;
    static void Describe(Type<TodoTasksManager>& type);

    void SetupTodoList();
    void UpdateTodoUiList();
    void SetTaskAsCompleted(Tasks::TaskID task);
    void AddNewTasksInTodoList(Tasks::TaskID completedTask);
    /// Removes the first completed entry with its card and icon, and counts its price toward the area.
    void RetireCompletedTask();
    bool isDecorationOverOfCurrentArea() const;
    void UpgradeToNextArea();
    void MarkNewCardShown(Tasks::TaskID task);
    bool isNewCardShownAlready(Tasks::TaskID task) const;
    int OpenTaskCount() const;

    void OnCreate() override { Instance = this; }
    void OnStart() override { SetupTodoList(); }

    Ref<TodoTasksUiController> TodoTaskUiRef;
    Event<Tasks::TaskID> OnDecorOpsTriggered;
};

}  // namespace Corvella::Scripts
