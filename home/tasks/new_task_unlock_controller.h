/*
 * Declares the component that shows unlocked tasks on one card, from a list that the to-do panel
 * fills.
 */
#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

struct TaskDataModel;

/// Presents newly unlocked tasks, one card at a time.
class NewTaskUnlockController : public Component {
public:
    static inline Ref<NewTaskUnlockController> Instance;
    static void Describe(Type<NewTaskUnlockController>& type);

    void ShowNewTaskUnlocked();

    void OnCreate() override { Instance = this; }

    // Rows still to be presented. They point into TaskList's rows, so they hold only until its
    // next Parse.
    std::vector<const TaskDataModel*> NewTasksList;
    Ref<Object> NewCardObj;
    Ref<Text> TaskNameText;
    Ref<Image> TaskIconImage;
    Ref<Object> OriginalCardPosition;
    Ref<Object> TargetCardPosition;

private:
    Routine PresentCards();
};

}  // namespace Corvella::Scripts
