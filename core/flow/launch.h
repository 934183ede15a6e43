#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

struct GameLaunchController {
    /// Runs once, as the engine starts the game.
    static void InitStepOne();
};

/// Leads from the empty first scene to the splash.
class LaunchSceneManager : public Component {
public:
    void OnStart() override;
};

}  // namespace Corvella::Scripts
