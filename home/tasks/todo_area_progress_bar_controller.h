#pragma once

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

/// The to-do panel's bar of stars spent in the area, with a gift half way and another at the end.
class TodoAreaProgressBarController : public Component {
public:
    static void Describe(Type<TodoAreaProgressBarController>& type);

    /// Lets the bar grow to what has been done since it was last seen.
    void CheckForProgress();

    void OnCreate() override;
    void OnStart() override { SetupProgressBar(); }
    void OnUpdate() override;

    Ref<Text> ProgressBarStatusText;
    Ref<Image> ProgressBar;
    Ref<Image> BoxStage1;
    Sprite BoxStage1OpenSprite;

private:
    void SetupProgressBar();
    void ShowFill(float fill);
    void ShowBox();
    void GiveEarnedGifts();

    Sprite BoxStage1CloseSprite;
    bool isProgressBarIncrementEnabled = false;
    float TargetAmount = 0;
};

}  // namespace Corvella::Scripts
