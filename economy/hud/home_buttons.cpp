/*
 * Handles the home screen's buttons: it reacts to presses, shows hints and slides the buttons off
 * the screen and back. SetUpButtons records an inside and an outside position for each sliding
 * button, and Move later aims at one of the two. The task and level presses have no effect on the
 * menu while MapManager restricts its input. A derived class calls SetUpButtons and FollowTodoList
 * itself and may add further items to screenItems_.
 */
#include "economy/hud/home_buttons.h"

#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/global_manager.h"
#include "economy/menu/level_selection_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/text.h"
#include "home/map/ftue_button_controller.h"
#include "home/map/map_manager.h"
#include "home/tasks/todo_tasks_manager.h"
#include "home/tasks/todo_tasks_ui_controller.h"

namespace Corvella::Scripts {
namespace {

void AnnounceEndOfContent() {
    PopupManager::Instance->ComingSoon->Show();
    // The popup appears on each call, but the analytics event is sent once: the stored flag ends
    // later calls here.
    if (Prefs().GetInt(Pref::kComingSoonShown) != 0) return;
    AnalyticsManager::LogContentUsed("COMING_SOON_LEVEL_50");
    Prefs().SetInt(Pref::kComingSoonShown, 1);
}

}  // namespace

void HomeButtons::Describe(Type<HomeButtons>& type) {
    type.Field("TaskButtonObj", &HomeButtons::TaskButtonObj)
        .Field("LevelButtonObj", &HomeButtons::LevelButtonObj)
        .Field("ShareButtonObj", &HomeButtons::ShareButtonObj)
        .Field("DebugButtonObj", &HomeButtons::DebugButtonObj)
        .Field("ArrowObj", &HomeButtons::ArrowObj)
        .Field("LevelButtonEffect", &HomeButtons::LevelButtonEffect)
        .Field("FTUE_TaskButton_Template", &HomeButtons::FTUE_TaskButton_Template)
        .Field("TodoTaskCountText", &HomeButtons::TodoTaskCountText)
        .Field("TravelTime", &HomeButtons::TravelTime)
        .Operation("TaskButtonPressed", &HomeButtons::TaskButtonPressed)
        .Operation("LevelButtonPressed", &HomeButtons::LevelButtonPressed)
        .Operation("PreviewDebugButton", &HomeButtons::PreviewDebugButton);
}

// Must run while the buttons stand at their on-screen places, since those become the inside
// positions. It replaces screenItems_, so a derived class adds its own items afterwards.
void HomeButtons::SetUpButtons() {
    LevelSelectRef = object().Get<LevelSelectionManager>();
    screenItems_ = {Leaving(TaskButtonObj, kLeftExit), Leaving(LevelButtonObj, kRightExit),
                    Leaving(ShareButtonObj, kLeftExit)};
    SetDebugButtonsVisiblity(false);
}

void HomeButtons::FollowTodoList() {
    TodoTasksUiController::Instance->OnTodoTaskAdded.Subscribe(this, &HomeButtons::TodoTaskListUpdated);
}

bool HomeButtons::IsMenuRestricted() { return MapManager::Instance->isMenuButtonsInputRestricted; }

// A button at (150, 80) leaving by kLeftExit gets (-250, 80) as its outside position.
HomeButtons::Slide HomeButtons::Leaving(Ref<Object> target, Vec2 exit) {
    return {target, target->AnchoredPosition(), target->AnchoredPosition() + exit};
}

void HomeButtons::TaskButtonPressed() {
    PlaySound(Sound::ButtonClick);
    if (IsMenuRestricted()) return;
    TodoTasksManager::Instance->TodoTaskUiRef->SetTodoUiVisiblity(true);
    // The hint exists only after ShowMainMenuTaskButtonFTUE has made one.
    if (TaskFTUEobj) TaskFTUEobj->SetActive(false);
}

void HomeButtons::LevelButtonPressed() {
    if (IsMenuRestricted()) return;
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("MapPlayButtonPressed:{}", Record().MatchLevelNum()));
    // Past the last level the popup is shown and PlayButtonPressed is not reached.
    if (GlobalManager::Instance->isMatch3ContentMaxReached()) return AnnounceEndOfContent();
    LevelSelectRef->PlayButtonPressed();
}

// Goes to a recorded position rather than by an offset, so repeated calls in one direction do not
// drift.
void HomeButtons::Move(const Slide& slide, bool inside) {
    Animate(*slide.target).AnchoredMove(inside ? slide.inside : slide.outside, TravelTime);
}

void HomeButtons::SlideScreenItems(bool inside) {
    for (const Slide& item : screenItems_) Move(item, inside);
}

void HomeButtons::TodoTaskListUpdated(int TaskCount_) { TodoTaskCountText->SetNumber(TaskCount_); }

void HomeButtons::ShowMainMenuTaskButtonFTUE() {
    AnalyticsManager::LogBreadCrumbMessage("ShowMainMenuTaskButtonFTUE");
    TaskFTUEobj = Instantiate(*FTUE_TaskButton_Template, TaskButtonObj);
    TaskFTUEobj->SetAnchoredPosition({});
    TaskFTUEobj->Get<FtueButtonController>()->ConfigureFtueButton(*TaskButtonObj);
}

void HomeButtons::ShowArrowAsReminder() {
    ArrowObj->SetActive(true);
    CallAfter(2, [this] { ArrowObj->SetActive(false); });
}

void HomeButtons::Shake(Object& target) { Animate(target).Shake({3, 3}, 1, 50); }

void HomeButtons::ShakeLevelButton() {
    if (LevelButtonObj) Shake(*LevelButtonObj);
}

// The record must already hold the new level, because the number shown is read from it here.
void HomeButtons::IncrementLevelNumberWithEffect() {
    LevelButtonEffect->SetActive(true);
    ShakeLevelButton();
    PlaySound(Sound::Moves_Booster_Conver);
    LevelSelectRef->SetLevelButtonLevelText(Record().MatchLevelNum());
}

void HomeButtons::SetDebugButtonsVisiblity(bool Status_) {
    if (DebugButtonObj) DebugButtonObj->SetActive(Status_);
}

void HomeButtons::PreviewDebugButton() { MapManager::Instance->AreaCompleteSequenceResume(1); }

}  // namespace Corvella::Scripts
