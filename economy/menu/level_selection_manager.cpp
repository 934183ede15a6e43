/*
 * Shows the level number on the play button and opens the objective screen when it is pressed. The
 * arrow and add-ten buttons go through MoveLevelBy, which keeps the local LevelNumber, the game
 * manager's level and the button's text in step.
 */
#include "economy/menu/level_selection_manager.h"

#include "core/game_manager.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "core/time/game_timers.h"
#include "core/time/timer_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void LevelSelectionManager::Describe(Type<LevelSelectionManager>& type) {
    type.Field("LevelNumberText", &LevelSelectionManager::LevelNumberText)
        .Operation("PlayButtonPressed", &LevelSelectionManager::PlayButtonPressed)
        .Operation("LeftArrowPressed", &LevelSelectionManager::LeftArrowPressed)
        .Operation("RightArrowPressed", &LevelSelectionManager::RightArrowPressed)
        .Operation("AddButtonPressed", &LevelSelectionManager::AddButtonPressed)
        .Operation("AddStarPressed", &LevelSelectionManager::AddStarPressed);
}

void LevelSelectionManager::OnStart() {
    LevelNumber = GameManager::Instance->GetCurrentLevelNumber();
    // While a win's reward is still to be given on the main menu, the button shows the level just
    // won: with LevelNumber at 8 it reads 7. LevelNumber itself stays at 8, so the arrows count
    // from there.
    SetLevelButtonLevelText(GameManager::Instance->isGiveMatchWinRewardOnMainMenu ? LevelNumber - 1 : LevelNumber);
}

void LevelSelectionManager::SetLevelButtonLevelText(int levelNumber_) {
    // The text is optional; without it the level still changes, just unseen.
    if (LevelNumberText) LevelNumberText->SetNumber(levelNumber_);
}

void LevelSelectionManager::PlayButtonPressed() {
    PlaySound(Sound::ButtonClick);
    GameManager::Instance->OpenObjectiveScreen();
    Log::Info("Play Selection button pressed");
}

void LevelSelectionManager::LeftArrowPressed() { MoveLevelBy(-1); }

void LevelSelectionManager::RightArrowPressed() {
    // Moving right counts as a win for the streak as well. The left arrow and the add-ten button
    // leave the streak alone.
    Record().SetConsecutiveLevelWinsCount(Record().ConsecutiveLevelWinsCount() + 1);
    MoveLevelBy(1);
}

void LevelSelectionManager::AddButtonPressed() { MoveLevelBy(10); }

// Tops up coins and stars and starts the infinite-heart timer, leaving the level as it is.
void LevelSelectionManager::AddStarPressed() {
    HudController::Instance->Coins->IncrementValue(4000);
    HudController::Instance->Stars->IncrementValue(5000);
    PlaySound(Sound::ButtonClick);
    TimerManager::Instance->StartTimer(GAME_TIMERS::HEART_INFINITE_TIMER, 5, true);
}

void LevelSelectionManager::MoveLevelBy(int levels) {
    // Level 1 is the floor: a step left from 1 computes 0 and stays at 1. There is no upper limit
    // here.
    LevelNumber = std::max(LevelNumber + levels, 1);
    GameManager::Instance->SetMatchLevelNumber(LevelNumber);
    PlaySound(Sound::ButtonClick);
    SetLevelButtonLevelText(LevelNumber);
}

}  // namespace Corvella::Scripts
