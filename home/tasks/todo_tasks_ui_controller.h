#pragma once

#include "core/prelude.h"
#include "core/save/tasks.h"

namespace Corvella::Scripts {

class TodoAreaProgressBarController;
class TodoTaskCard;
struct TaskDataModel;

/// The to-do panel, with a card for each open task.
class TodoTasksUiController : public Component {
public:
    static inline Ref<TodoTasksUiController> Instance;
    static void Describe(Type<TodoTasksUiController>& type);

    void SetTodoUiVisiblity(bool visible);
    // The progress bar also asks this before it grows.
    bool isTodoPanelShowing() const { return TodoUiPanelObj->IsActiveSelf(); }
    void CloseButtonClicked();
    void AddTodoCardsForDisplay(const std::vector<const TaskDataModel*>& rows);
    void ShowTaskCompletionAndDestory(Tasks::TaskID task);
    void TodoCardButtonClicked(TodoTaskCard& card);
    void RequiredStarsReceived_TellManagerToPerformTask();

    void OnCreate() override { Instance = this; }

    Ref<Object> TodoUiPanelObj;
    Ref<TodoTaskCard> TodoTaskCardTemplate;
    Ref<Object> TodoTaskCardsHolderTransform;
    Ref<Text> AreaNameText;
    Ref<TodoAreaProgressBarController> TodoAreaProgressBarRef;
    Ref<ScrollView> TodoTaskScrollRect;
    // When false, no cards are made and the panel neither opens nor closes.
    bool IS_TODOTASK_PANEL_FEATURE_AVAILABLE = true;
    /// Raised with the number of open tasks.
    Event<int> OnTodoTaskAdded;

private:
    Ref<TodoTaskCard> CardOf(Tasks::TaskID task) const;
    void ShowFirstCardHint();
    void CheckForAnyTaskCompleted();
    void SendStarsTo(TodoTaskCard& card, int price);

    // Cards of tasks not yet retired, in the order they were added; the first one gets the hint.
    std::vector<Ref<TodoTaskCard>> TodoTaskCardsContainer;
    // Set while stars fly to a card, otherwise null.
    Ref<TodoTaskCard> SelectedTodoTaskCardRefBackup;
    // While true, card clicks are ignored.
    bool isAlreadyTaskCompletionCardAnimationInProgress = false;
};

}  // namespace Corvella::Scripts
