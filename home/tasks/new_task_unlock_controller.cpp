#include "home/tasks/new_task_unlock_controller.h"

#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/icons/task_icons_manager.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_tasks_manager.h"

namespace Corvella::Scripts {

void NewTaskUnlockController::Describe(Type<NewTaskUnlockController>& type) {
    type.Field("NewCardObj", &NewTaskUnlockController::NewCardObj)
        .Field("TaskNameText", &NewTaskUnlockController::TaskNameText)
        .Field("TaskIconImage", &NewTaskUnlockController::TaskIconImage)
        .Field("OriginalCardPosition", &NewTaskUnlockController::OriginalCardPosition)
        .Field("TargetCardPosition", &NewTaskUnlockController::TargetCardPosition)
        .Operation("ShowNewTaskUnlocked", &NewTaskUnlockController::ShowNewTaskUnlocked);
}

void NewTaskUnlockController::ShowNewTaskUnlocked() {
    // The card stays active for the whole run, so a call in the middle of one starts no second
    // routine.
    if (!NewCardObj->IsActiveSelf()) StartRoutine(PresentCards());
}

Routine NewTaskUnlockController::PresentCards() {
    NewCardObj->SetActive(true);
    // Taking the rows out lets the panel refill the list while this routine is suspended, without
    // disturbing the loop.
    const std::vector<const TaskDataModel*> rows = std::exchange(NewTasksList, {});
    for (const TaskDataModel* row : rows) {
        TaskNameText->SetText(row->TaskName);
        TaskIconImage->sprite = TaskIconsManager::Instance->IconOf(row->TaskID);
        TodoTasksManager::Instance->MarkNewCardShown(row->TaskID);
        Animate(*NewCardObj).Move(TargetCardPosition->Position(), 0.7f);
        // The wait includes the 0.7 second slide, so the card rests for about 1.3 seconds.
        co_await Seconds(2);
        co_await Finished(Animate(*NewCardObj).Move(OriginalCardPosition->Position(), 0.5f));
    }
    NewCardObj->SetActive(false);
}

}  // namespace Corvella::Scripts
