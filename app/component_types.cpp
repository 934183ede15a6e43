#include "app/component_types.h"

#include "engine/data/type.h"

// Core

// Board

// Level
#include "level/effects/coin_fly_controller.h"
#include "level/effects/score_animation.h"
#include "level/effects/trail_effect.h"
#include "level/hud/background_blackout_handler.h"
#include "level/hud/backgrounds_for_static_map.h"
#include "level/hud/camera_handler.h"
#include "level/hud/game_ui_manager.h"
#include "level/hud/level_counter.h"
#include "level/hud/score_counter.h"
#include "level/level_manager.h"
#include "level/targets/target_container.h"
#include "level/targets/target_object.h"

// Economy

// Home

namespace Corvella::Scripts {

void RegisterGameComponents() {
    // Core

    // Board

    // Level
    RegisterComponents<LevelManager, TargetContainer, TargetObject, TargetObjectFail, LevelCounter, ScoreCounter>();
    RegisterComponents<GameUiManager, CameraHandler, BackgroundBlackoutHandler, BackgroundsForStaticMap>();
    RegisterComponents<TrailEffect, CoinFlyController, ScoreAnimation>();

    // Economy

    // Home
}

}  // namespace Corvella::Scripts
