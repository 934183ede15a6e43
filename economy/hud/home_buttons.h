#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

class LevelSelectionManager;

/// The task, play and share buttons around the room, with their hints and their slides on and off the screen.
class HomeButtons : public Component {
public:
    static void Describe(Type<HomeButtons>& type);

    void TaskButtonPressed();
    void LevelButtonPressed();

    void TakeScreenItemsOutSideTheScreen() { SlideScreenItems(false); }
    void TakeScreenItemsInsideTheScreen() { SlideScreenItems(true); }
    void TodoTaskListUpdated(int TaskCount_);
    void ShowMainMenuTaskButtonFTUE();
    void ShowArrowAsReminder();
    void ShakeLevelButton();
    void IncrementLevelNumberWithEffect();

    void SetDebugButtonsVisiblity(bool Status_);
    void PreviewDebugButton();

    Ref<Object> TaskButtonObj, LevelButtonObj, ShareButtonObj, DebugButtonObj;
    Ref<Object> ArrowObj, LevelButtonEffect, FTUE_TaskButton_Template, TaskFTUEobj;
    Ref<Text> TodoTaskCountText;
    Ref<LevelSelectionManager> LevelSelectRef;  ///< On the same object.
    float TravelTime;

protected:
    /// The two anchored positions between which a part moves.
    struct Slide {
        Ref<Object> target;
        Vec2 inside{}, outside{};
    };

    static constexpr Vec2 kLeftExit{-400, 0}, kRightExit{400, 0};

    explicit HomeButtons(float travelTime) : TravelTime(travelTime) {}

    void SetUpButtons();
    void FollowTodoList();
    /// From where the target stands now.
    static Slide Leaving(Ref<Object> target, Vec2 exit);
    void Move(const Slide& slide, bool inside);
    void Shake(Object& target);
    static bool IsMenuRestricted();

    std::vector<Slide> screenItems_;

private:
    void SlideScreenItems(bool inside);
};

}  // namespace Corvella::Scripts
