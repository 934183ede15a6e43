/*
 * Slides and toggles the panels around the board when other code asks for it. The side panels stay
 * active and only change their x position, while the booster panel and the settings button are
 * switched on and off. The moves banner does both: it slides in, waits, slides out and then
 * deactivates itself.
 */
#include "level/hud/game_ui_manager.h"

#include "core/save/player_progress_data.h"
#include "economy/analytics/analytics_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void GameUiManager::Describe(Type<GameUiManager>& type) {
    type.Field("SettingsButtonObj", &GameUiManager::SettingsButtonObj)
        .Field("HUD_PanelObjs", &GameUiManager::HUD_PanelObjs)
        .Field("HUD_LEFT_PANEL_OBJ", &GameUiManager::HUD_LEFT_PANEL_OBJ)
        .Field("HUD_RIGHT_PANEL_OBJ", &GameUiManager::HUD_RIGHT_PANEL_OBJ)
        .Field("TopHUDBoosterIntroPanelObj", &GameUiManager::TopHUDBoosterIntroPanelObj)
        .Field("BoosterSelectedImageObj", &GameUiManager::BoosterSelectedImageObj)
        .Field("BoosterSelectedTitle", &GameUiManager::BoosterSelectedTitle)
        .Field("BoosterSelectedDescription", &GameUiManager::BoosterSelectedDescription)
        .Field("MovesLeftBannerObj", &GameUiManager::MovesLeftBannerObj)
        .Field("QuitButtonSettingsObj", &GameUiManager::QuitButtonSettingsObj)
        .Field("OutSideX", &GameUiManager::OutSideX);
}

// Hides the quit button while the saved level is 1. For later levels the button keeps the state
// that the scene gave it.
void GameUiManager::OnStart() {
    MovesLeftBannerObj->SetActive(false);
    if (PlayerProgressData::Instance->MatchLevelNum() == 1) QuitButtonSettingsObj->SetActive(false);
}

void GameUiManager::ShowMatchBlastHUD() {
    Animate(*HUD_LEFT_PANEL_OBJ).LocalMoveX(50, 0.6f).With(Ease::OutBack);
    Animate(*HUD_RIGHT_PANEL_OBJ).LocalMoveX(0, 0.6f).With(Ease::OutBack);
}

// With OutSideX at 500 the left panel goes to -500 and the right one to 500. ShowMatchBlastHUD
// brings them back to 50 and 0.
void GameUiManager::HideMatchBlastHUD() {
    Animate(*HUD_LEFT_PANEL_OBJ).LocalMoveX(-OutSideX, 1);
    Animate(*HUD_RIGHT_PANEL_OBJ).LocalMoveX(OutSideX, 1);
}

// An index outside the list throws, because at() checks the range.
void GameUiManager::SetUiPanelVisiblity(int index, bool visible) { HUD_PanelObjs.at(index)->SetActive(visible); }

void GameUiManager::SetSettingButtonVisiblity(bool visible) { SettingsButtonObj->SetActive(visible); }

// Overwrites picture, title and description together, so nothing of the booster shown before
// remains.
void GameUiManager::ShowBoosterIntroTopHudPanel(const Sprite& sprite, const std::string& title,
                                                const std::string& description) {
    TopHUDBoosterIntroPanelObj->SetActive(true);
    BoosterSelectedImageObj->sprite = sprite;
    BoosterSelectedTitle->SetText(title);
    BoosterSelectedDescription->SetText(description);
}

void GameUiManager::HideBoosterIntroTopHudPanel() { TopHUDBoosterIntroPanelObj->SetActive(false); }

void GameUiManager::ShowFiveMovesLeftBanner() {
    AnalyticsManager::LogBreadCrumbMessage("FIVE_MOVES_LEFT");
    MovesLeftBannerObj->SetActive(true);
    Animate(*MovesLeftBannerObj).LocalMoveY(-50, 1);
    // The delay of 3 outlasts the first move's one second, so the two do not pull the banner at
    // the same time. It is deactivated only once this move has ended.
    Animate(*MovesLeftBannerObj).LocalMoveY(150, 1).After(3).Then([this] { MovesLeftBannerObj->SetActive(false); });
}

}  // namespace Corvella::Scripts
