/*
 * Declares the card that the to-do panel instantiates for a task and that reports its clicks back
 * there.
 */
#pragma once

#include "core/prelude.h"
#include "core/save/tasks.h"

namespace Corvella::Scripts {

class FtueButtonController;
struct TaskDataModel;

/// One task on the to-do panel.
class TodoTaskCard : public Component {
public:
    // Also how long the panel ignores card clicks after a completion, so both end together.
    static constexpr float kCompletionSeconds = 0.8f;
    static void Describe(Type<TodoTaskCard>& type);

    void Configure(const TaskDataModel& row);
    void ShowCardTaskButtonFTUE();
    void ShowCompletion();
    void CardButtonClicked();

    // Looks the icon up afresh whenever the card is enabled.
    void OnEnable() override { ShowIcon(); }

    Tasks::TaskID CardTaskID = Tasks::TaskID::NONE;
    Ref<Text> TaskNameText;
    Ref<Image> TaskIconObj;
    Ref<Text> StarCountText;
    Ref<Object> StarButtonObj;
    Ref<Object> TickMark;
    Ref<Object> StarIconTransform;
    Ref<FtueButtonController> HintTemplate;

private:
    void ShowIcon();

    Ref<FtueButtonController> TaskFTUEobj;
};

}  // namespace Corvella::Scripts
