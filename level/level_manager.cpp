// Start-up, loading and leaving. The other concerns of the class are in the files beside this one.

#include "level/level_manager.h"

#include "board/field.h"
#include "board/matches.h"
#include "core/flow/scene_loading_manager.h"
#include "core/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/debug_settings.h"
#include "core/settings/game_settings.h"
#include "core/singleton.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/global_manager.h"
#include "economy/hud/hud_controller.h"
#include "engine/data/type.h"
#include "engine/input/input.h"
#include "level/data/level.h"
#include "level/effects/trail_effect.h"

namespace Corvella::Scripts {

void LevelManager::Describe(Type<LevelManager>& type) {
    type.Field("TEST_LEVEL", &LevelManager::TEST_LEVEL)
        .Field("LEVEL_FIELD_ROOT_OBJ", &LevelManager::LEVEL_FIELD_ROOT_OBJ)
        .Field("OBJECTPOOL_ROOT_OBJ", &LevelManager::OBJECTPOOL_ROOT_OBJ)
        .Field("ALL_GAME_PARTICLES_CONTAINER", &LevelManager::ALL_GAME_PARTICLES_CONTAINER)
        .Field("moves", &LevelManager::moves)
        .Field("targetHolder", &LevelManager::targetHolder)
        .Field("skipWIn", &LevelManager::skipWIn)
        .Field("regenText", &LevelManager::regenText)
        .Field("COIN_PARENT_HOLDER", &LevelManager::COIN_PARENT_HOLDER)
        .Field("CoinsHolderHUDobj", &LevelManager::CoinsHolderHUDobj)
        .Field("MovesToCoinTextUI", &LevelManager::MovesToCoinTextUI)
        .Field("FLY_COIN_PREFAB", &LevelManager::FLY_COIN_PREFAB)
        .Field("TrailContainerObj", &LevelManager::TrailContainerObj)
        .Field("winTrail", &LevelManager::winTrail)
        .Field("DEFAULT_WIN_COINS", &LevelManager::DEFAULT_WIN_COINS)
        .Field("DEFAULT_WIN_GEMS", &LevelManager::DEFAULT_WIN_GEMS)
        .Field("MOVES_TO_COIN_CONVERSION", &LevelManager::MOVES_TO_COIN_CONVERSION)
        .Field("PLAYER_ITEM_INPUT_DELAY", &LevelManager::PLAYER_ITEM_INPUT_DELAY)
        .Operation("RestartLevel", &LevelManager::RestartLevel)
        .Operation("SetGameover", &LevelManager::SetGameover)
        .Operation("SkipWin", &LevelManager::SkipWin)
        .Operation("UnrestrictBoosterInput", &LevelManager::UnrestrictBoosterInput);
}

// Settles which level is to be played before OnStart loads it. An instance whose claim fails
// returns at once and sets up nothing.
void LevelManager::OnCreate() {
    if (!ClaimInstance(Instance, *this)) return;
    bonusMatch = &Resources::Asset<BonusMatchesSettings>("Settings/BonusMatchesSettings");
    gameSettings = &GameSettings::Load();

    // TEST_LEVEL counts only while no preference is stored. The 0 written below is a stored value
    // too, so after one test run TEST_LEVEL has no effect until the preference is set again or
    // removed.
    const int testLevel = Prefs().GetInt(Pref::kOpenLevelTest, TEST_LEVEL);
    if (testLevel > 0) {
        // This overwrites the player's saved level number, which is then read back into levelNum
        // below.
        PlayerProgressData::Instance->SetMatchLevelNum(testLevel);
        // Opened once: the level after it, or a retry, comes from the save as for any player.
        Prefs().SetInt(Pref::kOpenLevelTest, 0);
    }
    levelNum = PlayerProgressData::Instance->MatchLevelNum();
}

void LevelManager::OnStart() {
    PlayerProgressData& progress = *PlayerProgressData::Instance;
    GameManager& game = *GameManager::Instance;

    AnalyticsManager::LogBreadCrumbMessage(fmt::format("MATCH_LEVEL_MANAGER_START:{}", progress.MatchLevelNum()));
    DebugSettings = &Scripts::DebugSettings::Load();
    popupManager = PopupManager::Instance;
    // RestartLevel leaves its level number here across the scene load. The exchange resets it to
    // 0, so the next ordinary start goes by the save again.
    if (game.restartedLevel > 0) levelNum = std::exchange(game.restartedLevel, 0);
    LoadLevel(levelNum);
    // Still false when the level was abandoned, so such a level is not registered as started.
    if (!levelLoaded) return;

    game.win = false;
    game.isGiveMatchWinRewardOnMainMenu = false;
    progress.SetIsPlayButtonTutorialShown(1);
    AnalyticsManager::RegisterLevelStartEvent();
    if (progress.MatchLevelNum() == 1 && Prefs().GetInt(Pref::kPlayerFirstTimeFlow, 0) == 1) {
        AnalyticsManager::LogBasicEvent("FIRST_11_LEVEL1_START");
    }
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("MATCH_LEVEL_MANAGER_END:{}", progress.MatchLevelNum()));
}

void LevelManager::OnUpdate() {
    // Also keeps DebugSettings from being read while it is null: OnStart sets it before it loads
    // the level.
    if (!levelLoaded) return;
    PlayerInputDelayTimer();
    if (DebugSettings->enableShortcuts) HandleShortcuts();
    if (gameState == GameState::PreWinAnimation && Input::PointerWentDown()) SkipWin();
}

// The tests are independent, so several keys pressed in one frame all take effect, in this order.
void LevelManager::HandleShortcuts() {
    if (Input::KeyWentDown(DebugSettings->Regen)) SetGameState(GameState::Regen);
    if (Input::KeyWentDown(DebugSettings->Win)) SetGameState(GameState::PreWin);
    if (Input::KeyWentDown(DebugSettings->Lose)) SetGameState(GameState::Prefailed);
    if (Input::KeyWentDown(DebugSettings->Restart)) RestartLevel();
}

// Takes the moves and colours from the overrides or the level, then builds the field. For example,
// LoadLevel(7, 0, 25) keeps the colours of level 7 but gives 25 moves.
void LevelManager::LoadLevel(int num, int overrideColor, int overrideMoves) {
    level = Level::Load(num);
    if (!level) return AbandonLevel(num);
    moves->SetValue(overrideMoves != 0 ? overrideMoves : level->moves);
    maxColors = overrideColor != 0 ? overrideColor : level->colors;
    field = Field::Instance;
    field->LoadLevel(*level);
    // Listeners are told once the field has loaded, but before levelLoaded lets OnUpdate do its
    // work.
    OnLevelLoaded();
    levelLoaded = true;
    CheckForDifficultyReduction();
}

// Adds a heart and returns to the map. It must not touch `level`, which is null at this point.
void LevelManager::AbandonLevel(int num) {
    Log::Error("Level {} cannot be played", num);
    HudController::Instance->Hearts->IncrementValue(1);
    SceneLoadingManager::Instance->LoadScene(GameManager::MAP_SCENE);
}

// Does nothing when CheckLife refuses. Otherwise it spends a life and reloads the scene; the level
// number has to be stored in GameManager first, since the new scene's OnStart reads it from there.
void LevelManager::RestartLevel() {
    GameManager& game = *GameManager::Instance;
    if (!game.CheckLife()) return;
    game.SpendLife(1, false);
    game.restartedLevel = levelNum;
    AnalyticsManager::LogSecondAnalyticsBucketWiseLevels(GlobalManager::MATCHSTATUS::RETRY, levelNum);
    SceneLoadingManager::Instance->LoadScene(GameManager::GAMEPLAY_SCENE);
}

// Only opens the exit popup and leaves the state unchanged. Calls outside Playing are ignored, so
// the popup cannot be opened from here once the level is being decided.
void LevelManager::SetGameover() {
    if (gameState != GameState::Playing) return;
    PlaySound(Sound::ButtonClick);
    AnalyticsManager::LogBreadCrumbMessage("MATCH_SHOWEXIT_POPUP");
    PopupManager::Instance->exit->Show();
}

void LevelManager::DelayedCall(float sec, std::function<void()> callback) {
    StartRoutine(DelayedCallCour(sec, std::move(callback)));
}

// Takes the callback by value because the routine goes on after DelayedCall has returned; a
// reference would dangle by the time the wait is over.
Routine LevelManager::DelayedCallCour(float sec, std::function<void()> callback) {
    co_await Seconds(sec);
    callback();
}

}  // namespace Corvella::Scripts
