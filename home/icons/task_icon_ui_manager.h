#pragma once

#include <array>

#include "core/prelude.h"
#include "home/icons/decoration_task_icon_location.h"

namespace Corvella::Scripts {

class TaskIconDragController;
struct TaskDataModel;

/// One task's icon on the map, and the panel from which its copy is dragged into place.
class TaskIconUiManager : public Component {
public:
    static void Describe(Type<TaskIconUiManager>& type);

    void Configure(const TaskDataModel& row, const DecorationTaskIconDataModel& anchor);
    void TaskIconClicked();
    void CloseTaskIconPanel();
    void HideTaskIconPanel();
    bool IsPanelOpen() const { return TaskDetailPanelObj->IsActiveSelf(); }
    void BeignTaskDecoration();
    void SetArrowVisible(bool visible);

    void OnStart() override;
    void OnLateUpdate() override;

    Tasks::TaskID MyTaskID = Tasks::TaskID::NONE;
    PANEL_OPEN_DIRECTION PaneOpenDirection = PANEL_OPEN_DIRECTION::BOTTOM_RIGHT;
    Vec2 TaskIconPosition{};  ///< In the world, so that the icon keeps to its furniture when the camera moves.
    Ref<Image> TaskMapIcon;
    Ref<Object> TaskMapIconCircleObj;
    Ref<Object> TaskTargetAreaObj;
    Ref<Object> TaskDetailPanelObj;
    Ref<Object> TaskDetailPanelOtherDetailsObj;
    Ref<TaskIconDragController> TaskIconDragPanelRef;
    Ref<Image> TaskIconOnPanel;
    Ref<Text> TaskNameText;
    Ref<Text> TaskAmountText;
    std::array<Ref<Object>, 4> PanelDirectionalArrows;
    Ref<Object> InsufficientCoinsObj;
    Ref<Text> CoinsNeededText;
    Ref<Object> TargetParticleObject;
    Ref<Object> ArrowPointer;
    Ref<Object> SoftMaskTemplate;
    Ref<Object> PanelBackgroundCloseButtonObj;
    Ref<Object> CrossCloseButtonObj;

private:
    /// As near to its anchor as the HUD and the other icons allow.
    void Place(Vec2 anchor);
    void ShowFirstVisitHint();
    void ShowPanel(bool open);
    void PlacePanel();
    Routine ShowMissingStars();
    Routine StartDecoration();
    void LogFirstTaskOnce(bool& logged, const char* state) const;

    int TaskCostAmount = 0;
    Vec2 OriginalPosOfAlertText{};
    Ref<Object> SoftMaskObj;
    bool isInsufficentCoinTriggred = false;
    bool isInsufficientCoinProgressing = false;
    bool isPanelOpenLogged = false;
    bool isDropLogged = false;
};

}  // namespace Corvella::Scripts
