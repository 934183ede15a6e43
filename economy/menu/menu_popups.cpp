/*
 * Holds the actions of two popups: one sends the player on to the level button's action and
 * closes, the other picks the first scene from the map type in the settings.
 */
#include "economy/menu/menu_popups.h"

#include "core/game_manager.h"
#include "core/save/player_progress_data.h"
#include "core/settings/game_settings.h"
#include "economy/hud/hud_controller.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void MoreStars::Describe(Type<MoreStars>& type) {
    type.Extends<Popup>().Operation("PlayButtonClicked", &MoreStars::PlayButtonClicked);
}

void MoreStars::PlayButtonClicked() {
    HudController::Instance->LevelButtonPressed();
    Hide();
}

void MainMenu::Describe(Type<MainMenu>& type) { type.Extends<Popup>().Operation("StartGame", &MainMenu::StartGame); }

void MainMenu::StartGame() {
    const GameSettings& settings = GameSettings::Load();
    const bool isPastFirstLevels = Record().MatchLevelNum() > settings.afterLevel;
    switch (settings.mapType) {
        case MapTypes::GridLevels: return OpenScene(GameManager::MAP_SCENE);
        // The level has to be above afterLevel: with a setting of 5, level 5 still goes straight
        // to gameplay and level 6 opens the map.
        case MapTypes::ScrollingsMap: return OpenScene(isPastFirstLevels ? "map" : GameManager::GAMEPLAY_SCENE);
        case MapTypes::NoMap: return Log::Info("MainMenu   NoMap ************* ");
    }
}

}  // namespace Corvella::Scripts
