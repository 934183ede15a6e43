/*
 * Drives the bar from the stars counted in the area divided by the stars that all its tasks need.
 * SetupProgressBar jumps straight to that share, while CheckForProgress only sets it as the target
 * and lets OnUpdate fill toward it. Arriving at the target is what hands out gifts and refreshes
 * the box picture.
 */
#include "home/tasks/todo_area_progress_bar_controller.h"

#include "core/save/player_progress_data.h"
#include "core/text/localization_service.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/tasks/task_list.h"
#include "home/tasks/todo_tasks_ui_controller.h"

namespace Corvella::Scripts {
namespace {

// A share of the whole bar: growing from 0 to 0.5 takes two seconds.
constexpr float kFillPerSecond = 0.25f;

// 3 stars out of 12 give 0.25. An area with no rows in the table has a total of 0 and reads as no
// progress, which also avoids dividing by zero.
float AreaProgress() {
    const int total = TaskList::Instance->GetTotalRequiredAreaStars(Record().CurrentAreaID());
    return total > 0 ? Clamp01(static_cast<float>(Record().TotalStarsCompletedInArea()) / total) : 0;
}

void GiveGift() {
    RewardGiftBoxManager::Instance->ShowGiftBoxReward(
        GIFTBOX_TYPE::BOX_STAGE1,
        {{CURRENCY_TYPE::COINS, 75}, {CURRENCY_TYPE::B_HAMMER, 2}, {CURRENCY_TYPE::B_BOMB, 1}},
        Translate("taskscompletion"));
}

}  // namespace

void TodoAreaProgressBarController::Describe(Type<TodoAreaProgressBarController>& type) {
    type.Field("ProgressBarStatusText", &TodoAreaProgressBarController::ProgressBarStatusText)
        .Field("ProgressBar", &TodoAreaProgressBarController::ProgressBar)
        .Field("BoxStage1", &TodoAreaProgressBarController::BoxStage1)
        .Field("BoxStage1OpenSprite", &TodoAreaProgressBarController::BoxStage1OpenSprite);
}

// The closed picture is whatever the box shows at first, so it must be kept before ShowBox can
// swap it.
void TodoAreaProgressBarController::OnCreate() { BoxStage1CloseSprite = BoxStage1->sprite; }

void TodoAreaProgressBarController::SetupProgressBar() {
    TargetAmount = AreaProgress();
    ShowFill(TargetAmount);
    ShowBox();
}

void TodoAreaProgressBarController::CheckForProgress() {
    TargetAmount = AreaProgress();
    isProgressBarIncrementEnabled = ProgressBar->fillAmount < TargetAmount;
    if (!isProgressBarIncrementEnabled) SetupProgressBar();  // It may still show the area before.
}

void TodoAreaProgressBarController::OnUpdate() {
    // Growth waits while the panel is hidden, so the player sees it happen.
    if (!isProgressBarIncrementEnabled || !TodoTasksUiController::Instance->isTodoPanelShowing()) return;
    // Capping at the target makes the fill equal to it in the last step, which is what ends the
    // growth below.
    ShowFill(std::min(ProgressBar->fillAmount + kFillPerSecond * Time::Delta(), TargetAmount));
    if (ProgressBar->fillAmount < TargetAmount) return;
    isProgressBarIncrementEnabled = false;
    GiveEarnedGifts();
    ShowBox();
}

void TodoAreaProgressBarController::GiveEarnedGifts() {
    // Due from half of the stars on, such as 6 of 12. The count rises to 1 together with the gift,
    // so this one is not given again until UpgradeToNextArea sets the count back to 0.
    if (Record().TotalBoxesCollectedInArea() == 0 && TargetAmount >= 0.5f) {
        PlayerProgressData::InOneWrite([] {
            GiveGift();
            Record().SetTotalBoxesCollectedInArea(1);
        });
    }
    if (Record().TotalBoxesCollectedInArea() == 1 && TargetAmount >= 1) {
        SetupProgressBar();
        GiveGift();
    }
}

void TodoAreaProgressBarController::ShowFill(float fill) {
    ProgressBar->fillAmount = fill;
    // The cast cuts off the fraction: 2 of 3 stars read as 66%, and 100% appears only when the bar
    // is full.
    ProgressBarStatusText->SetText(fmt::format("{}%", static_cast<int>(fill * 100)));
}

void TodoAreaProgressBarController::ShowBox() {
    BoxStage1->sprite = Record().TotalBoxesCollectedInArea() == 1 ? BoxStage1OpenSprite : BoxStage1CloseSprite;
}

}  // namespace Corvella::Scripts
