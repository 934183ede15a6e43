/*
 * Shows one task's name, icon and price, and passes clicks on to the to-do panel. The panel
 * creates the card, calls Configure, and later calls ShowCompletion, after which the card destroys
 * itself. Whether a click may start the task is decided in the panel, not here.
 */
#include "home/tasks/todo_task_card.h"

#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/icons/task_icons_manager.h"
#include "home/map/ftue_button_controller.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_tasks_ui_controller.h"

namespace Corvella::Scripts {

void TodoTaskCard::Describe(Type<TodoTaskCard>& type) {
    type.Field("TaskNameText", &TodoTaskCard::TaskNameText)
        .Field("TaskIconObj", &TodoTaskCard::TaskIconObj)
        .Field("StarCountText", &TodoTaskCard::StarCountText)
        .Field("StarButtonObj", &TodoTaskCard::StarButtonObj)
        .Field("TickMark", &TodoTaskCard::TickMark)
        .Field("StarIconTransform", &TodoTaskCard::StarIconTransform)
        .Field("HintTemplate", &TodoTaskCard::HintTemplate)
        .Operation("CardButtonClicked", &TodoTaskCard::CardButtonClicked);
}

void TodoTaskCard::Configure(const TaskDataModel& row) {
    // Set before ShowIcon, which looks the icon up by this ID.
    CardTaskID = row.TaskID;
    TaskNameText->SetText(row.TaskName);
    StarCountText->SetNumber(row.RequiredStars);
    ShowIcon();
}

void TodoTaskCard::ShowIcon() { TaskIconObj->sprite = TaskIconsManager::Instance->IconOf(CardTaskID); }

void TodoTaskCard::ShowCardTaskButtonFTUE() {
    // The hint becomes a child of the card and is kept, so that a click on the card can hide it.
    TaskFTUEobj = Instantiate(*HintTemplate, &object());
    TaskFTUEobj->object().SetPosition(StarButtonObj->Position());
    TaskFTUEobj->ConfigureFtueButton(*StarButtonObj);
}

void TodoTaskCard::ShowCompletion() {
    // Hiding the button first leaves a finished task with nothing to press while the tick grows.
    StarButtonObj->SetActive(false);
    TickMark->SetActive(true);
    TickMark->SetLocalScale(0);
    Animate(*TickMark).Scale(1, 0.5f).With(Ease::OutBack);
    PlaySound(Sound::Moves_Booster_Conver, 0.6f);
    // The tick needs 0.5 of these 0.8 seconds to grow, so it stands at full size briefly before
    // the card goes.
    object().DestroyAfter(kCompletionSeconds);
}

void TodoTaskCard::CardButtonClicked() {
    PlaySound(Sound::ButtonClick);
    // Null on a card that was never given a hint.
    if (TaskFTUEobj) TaskFTUEobj->HideFtue();
    TodoTasksUiController::Instance->TodoCardButtonClicked(*this);
}

}  // namespace Corvella::Scripts
