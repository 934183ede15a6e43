#pragma once

#include <array>

#include "core/prelude.h"

namespace Corvella::Scripts {

class LevelSelectionManager;

/// The task, play and share buttons for a home page that has no HUD of its own around the room.
class HomePageManager : public Component {
public:
    static void Describe(Type<HomePageManager>& type);
    static inline Ref<HomePageManager> Instance;

    void TaskButtonPressed();
    void LevelButtonPressed();
    void ShareButtonClicked();
    void PreviewDebugButton();

    void TakeScreenItemsOutSideTheScreen() { SlideButtons(400); }
    void TakeScreenItemsInsideTheScreen() { SlideButtons(0); }
    void TodoTaskListUpdated(int TaskCount_);
    void ShowMainMenuTaskButtonFTUE();
    void ShowArrowAsReminder();
    void ShakeLevelButton();
    void IncrementLevelNumberWithEffect();
    void SetDebugButtonsVisiblity(bool Status_) { DebugButtonObj->SetActive(Status_); }

    void OnCreate() override;
    void OnStart() override;

    Ref<Object> TaskButtonObj, LevelButtonObj, ShareButtonObj, CloseButtonObj, DebugButtonObj;
    Ref<Object> ArrowObj, LevelButtonEffect, FTUE_TaskButton_Template;
    Ref<Text> TodoTaskCountText;
    Ref<LevelSelectionManager> LevelSelectRef;

private:
    struct SideButton {
        Ref<Object> button;
        float insideX = 0;
        float outwards = 0;
    };

    void SlideButtons(float distanceOut);

    std::array<SideButton, 3> sideButtons_;
    Ref<Object> TaskFTUEobj;
};

}  // namespace Corvella::Scripts
