#pragma once

namespace Corvella::Scripts {

enum class GameState {
    Prepare,
    ShowIngameObjective,
    Playing,
    GameOver,
    Win,
    Pause,
    Prefailed,
    PreWin,
    PreWinAnimation,
    Tutorial,
    Regen,
    PrepareTutorial,
    CameraAnimation,
    SwitchTutorial,
};

/// How far above or below the middle of the screen a tutorial step stands.
enum class PopupAlignmentOptions { Center, Up1, Up2, Up3, Down1, Down2, Down3 };

}  // namespace Corvella::Scripts
