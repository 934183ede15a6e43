/*
 * Runs one task's map icon: Configure fills it and finds it a free place, a click opens the panel,
 * and a drop from the drag controller either starts the decoration or shows how many stars are
 * missing. ShowPanel is the one switch between the closed and open states, and it also has
 * TaskIconsManager hide the other icons. DecorationManager's decorating state blocks both opening
 * and closing by the player. StartDecoration restores the panel's parts before it hands the task
 * to MapManager, so that the panel is whole at its next opening.
 */
#include "home/icons/task_icon_ui_manager.h"

#include <numbers>

#include "core/game_manager.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/global_manager.h"
#include "economy/hud/hud_controller.h"
#include "engine/data/type.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/decoration/decoration_manager.h"
#include "home/icons/task_icon_drag_controller.h"
#include "home/icons/task_icons_manager.h"
#include "home/map/map_manager.h"
#include "home/tasks/task_list.h"

namespace Corvella::Scripts {
namespace {

constexpr Tasks::TaskID kFirstTask = Tasks::TaskID::A1_LIVING_CLEAN_AREA;
constexpr Color kShortOfStars{1, 0.42f, 0.42f};
/// By `PANEL_OPEN_DIRECTION`.
constexpr std::array<Vec2, 4> kPanelPositions{{{-250, 168}, {338, 168}, {-250, -208}, {338, -208}}};

/// The point of an area that is about the nearest to `wanted` among those at least `spacing` from all of `taken`.
Vec2 FreeSpot(Vec2 wanted, const Rect& area, const std::vector<Vec2>& taken, float spacing) {
    constexpr int kDirections = 16;
    // Tries rings around the wished point that widen by an eighth of the spacing, with 16 points
    // on each; the first point clear of all neighbours wins, which makes it near but not exactly
    // the nearest. With a spacing of 80, the rings lie at 0, 10, 20 and so on, short of the area's
    // width.
    for (float reach = 0; reach < area.Size().x; reach += spacing / 8) {
        for (int i = 0; i < kDirections; ++i) {
            const float angle = 2 * std::numbers::pi_v<float> * i / kDirections;
            // The inner clamp moves the centre into the area, the outer one brings back points of
            // the ring that fall outside it.
            const Vec2 spot = area.Nearest(area.Nearest(wanted) + reach * Vec2(std::cos(angle), std::sin(angle)));
            if (std::ranges::all_of(taken, [&](Vec2 other) { return Distance(spot, other) >= spacing; })) return spot;
        }
    }
    // Without a free point the icon stays inside the area and may overlap others.
    return area.Nearest(wanted);
}

}  // namespace

void TaskIconUiManager::Describe(Type<TaskIconUiManager>& type) {
    type.Field("TaskMapIcon", &TaskIconUiManager::TaskMapIcon)
        .Field("TaskMapIconCircleObj", &TaskIconUiManager::TaskMapIconCircleObj)
        .Field("TaskTargetAreaObj", &TaskIconUiManager::TaskTargetAreaObj)
        .Field("TaskDetailPanelObj", &TaskIconUiManager::TaskDetailPanelObj)
        .Field("TaskDetailPanelOtherDetailsObj", &TaskIconUiManager::TaskDetailPanelOtherDetailsObj)
        .Field("TaskIconDragPanelRef", &TaskIconUiManager::TaskIconDragPanelRef)
        .Field("TaskIconOnPanel", &TaskIconUiManager::TaskIconOnPanel)
        .Field("TaskNameText", &TaskIconUiManager::TaskNameText)
        .Field("TaskAmountText", &TaskIconUiManager::TaskAmountText)
        .Field("PanelDirectionalArrows", &TaskIconUiManager::PanelDirectionalArrows)
        .Field("InsufficientCoinsObj", &TaskIconUiManager::InsufficientCoinsObj)
        .Field("CoinsNeededText", &TaskIconUiManager::CoinsNeededText)
        .Field("TargetParticleObject", &TaskIconUiManager::TargetParticleObject)
        .Field("ArrowPointer", &TaskIconUiManager::ArrowPointer)
        .Field("SoftMaskTemplate", &TaskIconUiManager::SoftMaskTemplate)
        .Field("PanelBackgroundCloseButtonObj", &TaskIconUiManager::PanelBackgroundCloseButtonObj)
        .Field("CrossCloseButtonObj", &TaskIconUiManager::CrossCloseButtonObj)
        .Operation("TaskIconClicked", &TaskIconUiManager::TaskIconClicked)
        .Operation("CloseTaskIconPanel", &TaskIconUiManager::CloseTaskIconPanel);
}

void TaskIconUiManager::Configure(const TaskDataModel& row, const DecorationTaskIconDataModel& anchor) {
    MyTaskID = row.TaskID;
    TaskCostAmount = row.RequiredStars;
    TaskAmountText->SetNumber(TaskCostAmount);
    TaskMapIcon->sprite = TaskIconOnPanel->sprite = TaskIconsManager::Instance->IconOf(MyTaskID);
    PaneOpenDirection = anchor.PanelOpenDirection;
    // Kept because ShowMissingStars moves the label up by 50 and has to start from the same height
    // next time.
    OriginalPosOfAlertText = InsufficientCoinsObj->LocalPosition();
    // Runs before AddIcon puts this icon in the pool, so its own position, still zero, isn't among
    // those to avoid.
    Place(anchor.IconPosition);
}

void TaskIconUiManager::Place(Vec2 anchor) {
    // A wide screen cuts off the room's top and bottom, and the HUD lies along its edges.
    constexpr Vec2 kClearAtBottomLeft{150, 170}, kClearAtTopRight{150, 125};
    constexpr float kSpacing = 108;
    // Grows with the width beyond the reference: 400 units more give 1.1, and a narrower screen
    // stays at 1.
    const float scale = 1 + std::max(Screen::Size().x - Screen::kReference.x, 0.f) / 4000;
    object().SetLocalScale(scale);

    const Vec2 view = Camera::MainView().Size();
    // Converts the margins and the spacing from screen units to world units, enlarged along with
    // the icon.
    const float unit = scale * view.x / Screen::Size().x;
    const Rect area{kClearAtBottomLeft * unit - view / 2.f, view / 2.f - kClearAtTopRight * unit};
    TaskIconPosition = FreeSpot(anchor, area, TaskIconsManager::Instance->IconPositions(), kSpacing * unit);
}

void TaskIconUiManager::OnStart() {
    if (MyTaskID != kFirstTask) return;
    AnalyticsManager::LogTaskPanelTutorialAction("1_TASK_CLEAN_ICON_SHOW");
    if (Record().Stars() < TaskCostAmount) return;  // The hint leaves no way out but to pay.
    if (GlobalManager::Instance->GetlastSceneLoaded() == GameManager::SPLASH_SCENE) ShowFirstVisitHint();
}

void TaskIconUiManager::OnLateUpdate() { object().SetAnchoredPosition(Camera::Main->WorldToScreen(TaskIconPosition)); }

void TaskIconUiManager::ShowFirstVisitHint() {
    SoftMaskObj = Instantiate(*SoftMaskTemplate, object().Child(0));
    HudController::Instance->HideAllHudElements();
    PanelBackgroundCloseButtonObj->SetActive(false);
    CrossCloseButtonObj->SetActive(false);
}

void TaskIconUiManager::SetArrowVisible(bool visible) { ArrowPointer->SetActive(visible); }

void TaskIconUiManager::TaskIconClicked() {
    if (DecorationManager::Instance->IsDecorating()) return;
    PlaySound(Sound::ButtonClick);
    LogFirstTaskOnce(isPanelOpenLogged, "2_TASK_CLEAN_PANEL_OPEN");
    // Both flags belong to one opening: the first lets closing the panel offer the play button
    // hint, the second holds back a repeated warning.
    isInsufficentCoinTriggred = isInsufficientCoinProgressing = false;
    if (SoftMaskObj) SoftMaskObj->Destroy();
    TaskIconsManager::Instance->HideTaskDesignTutorial();

    TaskNameText->SetText(TaskList::Instance->GetTaskDetails(MyTaskID)->GetLocalizedTaskName());
    TaskAmountText->color = HudController::Instance->Stars->GetValue() < TaskCostAmount ? kShortOfStars : kWhite;
    PlacePanel();
    ShowPanel(true);
    HudController::Instance->HideAllHudElements();
    PlaySound(Sound::SlidePopup);
}

void TaskIconUiManager::PlacePanel() {
    const auto side = static_cast<std::size_t>(PaneOpenDirection);
    for (std::size_t i = 0; i < PanelDirectionalArrows.size(); ++i) PanelDirectionalArrows[i]->SetActive(i == side);
    TaskDetailPanelObj->SetAnchoredPosition(kPanelPositions.at(side));
    // The view shrunk by half the panel's size limits where the panel's position may lie, so one
    // that would stick out over the edge is pushed back.
    const Rect onScreen = Camera::MainView().Grown(-TaskDetailPanelObj->WorldRect().Size() / 2.f);
    TaskDetailPanelObj->SetPosition(onScreen.Nearest(TaskDetailPanelObj->Position()));
}

void TaskIconUiManager::ShowPanel(bool open) {
    TaskMapIconCircleObj->SetActive(!open);
    TaskTargetAreaObj->SetActive(open);
    TaskDetailPanelObj->SetActive(open);
    InsufficientCoinsObj->SetActive(false);
    TaskIconsManager::Instance->ShowOnly(open ? this : nullptr);
}

void TaskIconUiManager::CloseTaskIconPanel() {
    PlaySound(Sound::ButtonClick);
    HideTaskIconPanel();
    PlaySound(Sound::SlidePopup);
}

void TaskIconUiManager::HideTaskIconPanel() {
    // CloseTaskPanelIfOpenAny calls this on every icon, so a closed one must leave the HUD and the
    // other icons alone.
    if (!IsPanelOpen() || DecorationManager::Instance->IsDecorating()) return;
    ShowPanel(false);
    HudController::Instance->ShowAllHudElements();
    if (isInsufficentCoinTriggred && Record().isPlayButtonTutorialShown() == 0) {
        HudController::Instance->ShowPlayButtonTutorial();
    }
}

void TaskIconUiManager::BeignTaskDecoration() {
    // With a cost of 3 and 1 star on the counter, 2 are missing; zero or less means that the task
    // can be paid.
    const int missing = TaskCostAmount - HudController::Instance->Stars->GetValue();
    if (missing <= 0) {
        StartRoutine(StartDecoration());
        return;
    }
    TaskIconDragPanelRef->ReturnToStart();
    CoinsNeededText->SetNumber(missing);
    PlaySound(Sound::HudValueUpdate_SingleDigit);
    // A second drop while the label is still rising changes its number but doesn't start a second
    // animation on it.
    if (!isInsufficientCoinProgressing) StartRoutine(ShowMissingStars());
    HudController::Instance->ShowPlayButtonArrowReminder();
}

Routine TaskIconUiManager::ShowMissingStars() {
    isInsufficentCoinTriggred = isInsufficientCoinProgressing = true;
    Object& label = *InsufficientCoinsObj;
    label.SetLocalPosition(OriginalPosOfAlertText);
    SetOpacity(label, 1);
    label.SetActive(true);
    co_await Finished(Animate(label).LocalMoveY(OriginalPosOfAlertText.y + 50, 1));
    co_await Finished(Animate(label).Fade(0, 0.3f));
    label.SetActive(false);
    isInsufficientCoinProgressing = false;
}

Routine TaskIconUiManager::StartDecoration() {
    DecorationManager::Instance->BeginDecoration(MyTaskID);
    LogFirstTaskOnce(isDropLogged, "2_TASK_CLEAN_START_SUCCESS");
    const std::array<Ref<Object>, 2> shrinking{TaskTargetAreaObj, &TaskIconDragPanelRef->object()};
    TargetParticleObject->SetActive(true);
    TaskDetailPanelOtherDetailsObj->SetActive(false);
    // Delay and shrinking take 0.4 seconds together, so both are over before the wait of 0.5 ends.
    for (const Ref<Object>& part : shrinking) Animate(*part).Scale(0, 0.2f).After(0.2f);
    PlaySound(Sound::WaterBubbleLayerDestory, 0.8f);
    co_await Seconds(0.5f);

    // The whole layer goes first, because ShowPanel(false) turns each icon's own object on again.
    TaskIconsManager::Instance->HideAllTaskIconsFromMap();
    ShowPanel(false);
    TargetParticleObject->SetActive(false);
    TaskDetailPanelOtherDetailsObj->SetActive(true);
    for (const Ref<Object>& part : shrinking) {
        // The scale was left at 0; without this the target and the copy would be invisible at the
        // next opening.
        StopTweens(*part);
        part->SetLocalScale(1);
    }
    MapManager::Instance->StartDecorationOperation(MyTaskID);
}

void TaskIconUiManager::LogFirstTaskOnce(bool& logged, const char* state) const {
    // The task is tested first, so the flag changes only for the first task, and each state is
    // logged at most once per icon object.
    if (MyTaskID == kFirstTask && !std::exchange(logged, true)) AnalyticsManager::LogTaskPanelTutorialAction(state);
}

}  // namespace Corvella::Scripts
