#include "home/tasks/todo_tasks_ui_controller.h"

#include <algorithm>

#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "economy/rewards/reward_manager.h"
#include "engine/data/type.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "home/areas/area_information.h"
#include "home/areas/area_page_manager.h"
#include "home/decoration/decoration_manager.h"
#include "home/map/map_input.h"
#include "home/map/map_manager.h"
#include "home/tasks/new_task_unlock_controller.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_area_progress_bar_controller.h"
#include "home/tasks/todo_task_card.h"
#include "home/tasks/todo_tasks_manager.h"

namespace Corvella::Scripts {

void TodoTasksUiController::Describe(Type<TodoTasksUiController>& type) {
    type.Field("TodoUiPanelObj", &TodoTasksUiController::TodoUiPanelObj)
        .Field("TodoTaskCardTemplate", &TodoTasksUiController::TodoTaskCardTemplate)
        .Field("TodoTaskCardsHolderTransform", &TodoTasksUiController::TodoTaskCardsHolderTransform)
        .Field("AreaNameText", &TodoTasksUiController::AreaNameText)
        .Field("TodoAreaProgressBarRef", &TodoTasksUiController::TodoAreaProgressBarRef)
        .Field("TodoTaskScrollRect", &TodoTasksUiController::TodoTaskScrollRect)
        .Field("IS_TODOTASK_PANEL_FEATURE_AVAILABLE", &TodoTasksUiController::IS_TODOTASK_PANEL_FEATURE_AVAILABLE)
        .Operation("CloseButtonClicked", &TodoTasksUiController::CloseButtonClicked);
}

// Adds what is missing and never removes: a task that already has a card is skipped, so the whole
// list can be passed each time.
void TodoTasksUiController::AddTodoCardsForDisplay(const std::vector<const TaskDataModel*>& rows) {
    if (!IS_TODOTASK_PANEL_FEATURE_AVAILABLE) return;
    std::vector<const TaskDataModel*> newRows;
    for (const TaskDataModel* row : rows) {
        if (!row || CardOf(row->TaskID)) continue;
        const Ref<TodoTaskCard> card = Instantiate(*TodoTaskCardTemplate, TodoTaskCardsHolderTransform);
        card->Configure(*row);
        TodoTaskCardsContainer.push_back(card);
        // Cards made from a loaded save come through here too, so the saved flag decides which
        // tasks are still news.
        if (!TodoTasksManager::Instance->isNewCardShownAlready(row->TaskID)) newRows.push_back(row);
    }
    OnTodoTaskAdded(TodoTasksManager::Instance->OpenTaskCount());
    // Replaces the waiting rows instead of adding to them, so a call that brings nothing new
    // leaves the list empty.
    NewTaskUnlockController::Instance->NewTasksList = std::move(newRows);
}

Ref<TodoTaskCard> TodoTasksUiController::CardOf(Tasks::TaskID task) const {
    const auto card = std::ranges::find(TodoTaskCardsContainer, task, [](auto each) { return each->CardTaskID; });
    return card == TodoTaskCardsContainer.end() ? nullptr : *card;
}

void TodoTasksUiController::SetTodoUiVisiblity(bool visible) {
    if (!IS_TODOTASK_PANEL_FEATURE_AVAILABLE) return;
    HudController::Instance->ChangeHeartCanvasLayer(visible);
    AreaNameText->SetText(AreaInformation::GetAreaName(static_cast<int>(Record().CurrentAreaID())));
    TodoUiPanelObj->SetActive(visible);
    // Everything below belongs to opening only.
    if (!visible) return PopupManager::Instance->OutSidePopupClosed(*this, 2);
    PopupManager::Instance->OutSidePopupOpened(*this);
    TodoTaskScrollRect->scrollable = true;
    // Must follow the line above, as the hint turns scrolling off again to hold the first card in
    // place.
    if (Record().isFTUEShown() != 1) ShowFirstCardHint();
    // Reset before the check, which sets it again if a finished card is about to play its
    // completion.
    isAlreadyTaskCompletionCardAnimationInProgress = false;
    CheckForAnyTaskCompleted();
}

void TodoTasksUiController::ShowFirstCardHint() {
    if (!TodoTaskCardsContainer.empty()) TodoTaskCardsContainer.front()->ShowCardTaskButtonFTUE();
    // Recorded as soon as it is shown, so the next opening brings no hint, whether or not the card
    // was clicked.
    Record().SetIsFTUEShown(1);
    TodoTaskScrollRect->scrollable = false;
}

// Retiring comes first because it adds the task's stars to the area, and the bar reads that sum to
// find its new target. One finished task is retired per opening.
void TodoTasksUiController::CheckForAnyTaskCompleted() {
    TodoTasksManager::Instance->RetireCompletedTask();
    TodoAreaProgressBarRef->CheckForProgress();
    OnTodoTaskAdded(TodoTasksManager::Instance->OpenTaskCount());
}

void TodoTasksUiController::ShowTaskCompletionAndDestory(Tasks::TaskID task) {
    const Ref<TodoTaskCard> card = CardOf(task);
    if (!card) return;
    // Out of the container at once, so CardOf no longer finds it while it plays its last
    // animation. The local Ref is a copy and stays usable after the erase.
    std::erase(TodoTaskCardsContainer, card);
    card->ShowCompletion();
    // Blocks card clicks until the completed card is gone.
    isAlreadyTaskCompletionCardAnimationInProgress = true;
    CallAfter(TodoTaskCard::kCompletionSeconds, [this] { isAlreadyTaskCompletionCardAnimationInProgress = false; });
}

void TodoTasksUiController::CloseButtonClicked() {
    PlaySound(Sound::ButtonClick);
    SetTodoUiVisiblity(false);
}

void TodoTasksUiController::TodoCardButtonClicked(TodoTaskCard& card) {
    // Lifts the lock set with the first hint, even if the click itself is then ignored.
    TodoTaskScrollRect->scrollable = true;
    // Only one task can be under way, as a single card is remembered while its stars fly.
    if (isAlreadyTaskCompletionCardAnimationInProgress || DecorationManager::Instance->IsDecorating()) return;
    const int price = TaskList::Instance->GetRequiredStarForRespectiveTask(card.CardTaskID);
    // Decorating needs the current area in view, so the click first takes the player there and has
    // to be repeated.
    if (!MapManager::Instance->IsShowingCurrentArea()) {
        SetTodoUiVisiblity(false);
        AreaPageManager::Instance->ShowAreaPage(Record().CurrentAreaID(), false);
    } else if (HudController::Instance->Stars->GetValue() < price) {
        SetTodoUiVisiblity(false);
        PopupManager::Instance->morestars->Show();
    } else {
        SendStarsTo(card, price);
    }
}

void TodoTasksUiController::SendStarsTo(TodoTaskCard& card, int price) {
    // The call on arrival carries no argument, so the card has to be remembered here.
    SelectedTodoTaskCardRefBackup = &card;
    DecorationManager::Instance->BeginDecoration(card.CardTaskID);
    // Even a free task sends a star, as only its arrival starts the decoration.
    RewardItemDataModel stars(CURRENCY_TYPE::TASK_STARS, std::max(price, 1));
    stars.SourcePos = HudController::Instance->StarsIconTransform->Position();
    stars.TargetPos = card.StarIconTransform->Position();
    stars.isSpecificSource = stars.isSpecificTarget = true;
    stars.GenerationGapDelay = 0.3f;
    RewardManager::Instance->ShowRewardToPlayer(stars);
}

void TodoTasksUiController::RequiredStarsReceived_TellManagerToPerformTask() {
    // Emptying the reference makes a further arrival call return below instead of starting the
    // task twice.
    const Ref<TodoTaskCard> card = std::exchange(SelectedTodoTaskCardRefBackup, nullptr);
    if (!card) return;
    // A player who closed the panel while the stars flew may have turned to something else since. The price is only
    // charged when the task is done, so the task then just waits for another try.
    const bool isPanelClosed = !isTodoPanelShowing();
    // A closed panel alone does not cancel: the task still goes ahead if the player is looking at
    // the room of the current area.
    if (isPanelClosed && !(MapManager::Instance->IsShowingCurrentArea() && EditViewController::IsRoomInView())) {
        return DecorationManager::Instance->EndDecoration();
    }
    TodoTasksManager::Instance->OnDecorOpsTriggered(card->CardTaskID);
    // An already closed panel must not be closed again, which would play the click sound and
    // report a second closing to PopupManager.
    if (!isPanelClosed) CloseButtonClicked();
}

}  // namespace Corvella::Scripts
