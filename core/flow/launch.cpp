/*
 * Sets the frame rate to 60, and from the first scene records that scene as both last and current
 * before loading the splash in the background.
 */
#include "core/flow/launch.h"

#include "core/game_manager.h"
#include "core/preferences.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"

namespace Corvella::Scripts {

void GameLaunchController::InitStepOne() { Time::SetTargetFrameRate(60); }

void LaunchSceneManager::OnStart() {
    Prefs().SetString(Pref::kLastSceneLoaded, GameManager::LAUNCH_SCENE);
    Prefs().SetString(Pref::kCurrentSceneLoaded, GameManager::LAUNCH_SCENE);
    CallAfter(0.1f, [] { Scenes::LoadInBackground(GameManager::SPLASH_SCENE); });
}

}  // namespace Corvella::Scripts
