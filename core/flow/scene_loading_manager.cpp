/*
 * Changes scenes, either at once or behind a loading screen, and picks the tip shown on that
 * screen. LoadScene marks the loader busy, keeps its object alive and starts the Load routine,
 * which waits for the new scene, fades the screen and destroys the loader. The busy flag is never
 * reset, so each loader serves for one change of scene.
 */
#include "core/flow/scene_loading_manager.h"

#include "core/game_manager.h"
#include "core/preferences.h"
#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/scene/scenes.h"

namespace Corvella::Scripts {

void SceneLoadingManager::Describe(Type<SceneLoadingManager>& type) {
    type.Field("loadingScreen", &SceneLoadingManager::loadingScreen)
        .Field("LoadingInfoobject", &SceneLoadingManager::LoadingInfoobject)
        .Field("GameToMapBGobject", &SceneLoadingManager::GameToMapBGobject)
        .Operation("LoadScene", &SceneLoadingManager::LoadScene);
}

void SceneLoadingManager::OnCreate() { Instance = this; }

void SceneLoadingManager::OnStart() {
    LoadingInfoobject->SetActive(GameManager::InMapScene());
    GameToMapBGobject->SetActive(!GameManager::InMapScene());
}

void SceneLoadingManager::LoadScene(const std::string& scenename) {
    // The screen is tested first, so a loader without one returns without being marked busy.
    if (!loadingScreen || std::exchange(isLoading_, true)) return;
    object().KeepAcrossScenes();
    SoundBase::Instance->StopBgMusic();
    Log::Info("scenename_{}", scenename);
    loadingScreen->SetActive(true);
    StartRoutine(Load(scenename));
}

// Takes the name by value, because the routine goes on after the caller's string may have gone.
Routine SceneLoadingManager::Load(std::string scenename) {
    co_await Seconds(1);
    const auto load = Scenes::LoadInBackground(scenename);
    co_await Until([&load] { return load->isDone; });

    Animate(*LoadingInfoobject).Fade(0, 0.25f);
    Animate(*GameToMapBGobject).Fade(0, 0.25f);
    Animate(*loadingScreen->Child(0)).Fade(0, 0.4f);
    loadingScreen->Child(1)->SetActive(false);
    co_await Seconds(0.3f);
    object().DestroyNow();
}

void LoadingInfoController::Describe(Type<LoadingInfoController>& type) {
    type.Field("LoadingInfoRoot", &LoadingInfoController::LoadingInfoRoot)
        .Field("LoadingInfoArtsObj", &LoadingInfoController::LoadingInfoArtsObj);
}

void LoadingInfoController::OnStart() {
    LoadingInfoRoot->SetActive(GameManager::InMapScene());
    if (!GameManager::InMapScene()) return;

    constexpr char kNextTip[] = "LoadingInfoIndex";
    const int count = std::ssize(LoadingInfoArtsObj);
    const int stored = Prefs().GetInt(kNextTip);
    // With three tips, a stored 2 shows the last one and saves 3; next time 3 is out of range and
    // tip 0 is shown. The same test covers a list that has become shorter since the index was
    // saved.
    const int shown = stored >= 0 && stored < count ? stored : 0;
    for (int tip = 0; tip < count; ++tip) LoadingInfoArtsObj[tip]->SetActive(tip == shown);
    Prefs().SetInt(kNextTip, shown + 1);
}

void SceneOpener::Describe(Type<SceneOpener>& type) { type.Operation("OpenScene", &SceneOpener::OpenScene); }

void SceneOpener::OpenScene(const std::string& scene) { Scenes::Load(scene); }

}  // namespace Corvella::Scripts
