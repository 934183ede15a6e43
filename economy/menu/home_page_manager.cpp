#include "economy/menu/home_page_manager.h"

#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/hud/hud_controller.h"
#include "economy/menu/level_selection_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/text.h"
#include "home/map/ftue_button_controller.h"
#include "home/map/map_manager.h"
#include "home/tasks/todo_tasks_ui_controller.h"

namespace Corvella::Scripts {

void HomePageManager::Describe(Type<HomePageManager>& type) {
    type.Field("TaskButtonObj", &HomePageManager::TaskButtonObj)
        .Field("LevelButtonObj", &HomePageManager::LevelButtonObj)
        .Field("ShareButtonObj", &HomePageManager::ShareButtonObj)
        .Field("CloseButtonObj", &HomePageManager::CloseButtonObj)
        .Field("DebugButtonObj", &HomePageManager::DebugButtonObj)
        .Field("ArrowObj", &HomePageManager::ArrowObj)
        .Field("LevelButtonEffect", &HomePageManager::LevelButtonEffect)
        .Field("FTUE_TaskButton_Template", &HomePageManager::FTUE_TaskButton_Template)
        .Field("TodoTaskCountText", &HomePageManager::TodoTaskCountText)
        .Field("LevelSelectRef", &HomePageManager::LevelSelectRef)
        .Operation("TaskButtonPressed", &HomePageManager::TaskButtonPressed)
        .Operation("LevelButtonPressed", &HomePageManager::LevelButtonPressed)
        .Operation("ShareButtonClicked", &HomePageManager::ShareButtonClicked)
        .Operation("PreviewDebugButton", &HomePageManager::PreviewDebugButton);
}

void HomePageManager::OnCreate() {
    Instance = this;
    CloseButtonObj->SetActive(false);
    SetDebugButtonsVisiblity(false);
}

void HomePageManager::OnStart() {
    TodoTasksUiController::Instance->OnTodoTaskAdded.Subscribe(this, &HomePageManager::TodoTaskListUpdated);
    sideButtons_ = {{{TaskButtonObj, TaskButtonObj->LocalPosition().x, -1},
                     {LevelButtonObj, LevelButtonObj->LocalPosition().x, 1},
                     {ShareButtonObj, ShareButtonObj->LocalPosition().x, -1}}};
}

void HomePageManager::TaskButtonPressed() {
    HudController::Instance->TaskButtonPressed();
    if (TaskFTUEobj && !MapManager::Instance->isMenuButtonsInputRestricted) TaskFTUEobj->SetActive(false);
}

void HomePageManager::LevelButtonPressed() { HudController::Instance->LevelButtonPressed(); }
void HomePageManager::PreviewDebugButton() { HudController::Instance->PreviewDebugButton(); }

void HomePageManager::ShareButtonClicked() {
    PlaySound(Sound::ButtonClick);
    if (!MapManager::Instance->isMenuButtonsInputRestricted) PopupManager::Instance->ShareGame->Show();
}

void HomePageManager::SlideButtons(float distanceOut) {
    for (const auto& [button, insideX, outwards] : sideButtons_) {
        Animate(*button).LocalMoveX(insideX + outwards * distanceOut, 0.6f);
    }
}

void HomePageManager::TodoTaskListUpdated(int TaskCount_) { TodoTaskCountText->SetNumber(TaskCount_); }

void HomePageManager::ShowMainMenuTaskButtonFTUE() {
    TaskFTUEobj = Instantiate(*FTUE_TaskButton_Template, TaskButtonObj);
    TaskFTUEobj->Get<FtueButtonController>()->ConfigureFtueButton(*TaskButtonObj);
}

void HomePageManager::ShowArrowAsReminder() {
    ArrowObj->SetActive(true);
    CallAfter(2, [this] { ArrowObj->SetActive(false); });
}

void HomePageManager::ShakeLevelButton() { Animate(*LevelButtonObj).Shake(Vec2(3), 1, 50); }

void HomePageManager::IncrementLevelNumberWithEffect() {
    LevelButtonEffect->SetActive(true);
    ShakeLevelButton();
    PlaySound(Sound::Moves_Booster_Conver);
    LevelSelectRef->SetLevelButtonLevelText(Record().MatchLevelNum());
}

}  // namespace Corvella::Scripts
