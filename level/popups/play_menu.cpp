/*
 * Starts levels from two popups, one for the next level and one for another try at a lost one.
 * Both pass through CommitToLevel and go no further when it returns false. After that PlayMenu
 * pays out any pending win and opens the gameplay scene, while PlayTryAgainMenu restarts the level
 * through the running LevelManager.
 */
#include "level/popups/play_menu.h"

#include "core/game_manager.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/rewards/reward_manager.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "level/boosters/boost_button.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

namespace {

// Tested for equality, so the intro belongs to level 7 alone, whereas the streak art below shows
// from level 3 onward.
constexpr int kBoosterIntroLevel = 7;
constexpr int kFirstLevelWithStreak = 3;

}  // namespace

bool PreLevelPopup::CommitToLevel() {
    PlaySound(Sound::ButtonClick);
    // The check comes before anything is touched, so a refused start keeps both the boosters and
    // the earlier list.
    if (!GameManager::Instance->CheckLife()) return false;
    // Emptied before the buttons spend, or boosters from an earlier start would carry over into
    // this level.
    GameManager::Instance->boostTypes.clear();
    for (const Ref<BoostButton>& button : object().GetAllInChildren<BoostButton>()) button->SpendIfSelected();
    return true;
}

void PlayMenu::Describe(Type<PlayMenu>& type) {
    type.Extends<Popup>()
        .Field("BoosterIntroObj", &PlayMenu::BoosterIntroObj)
        .Field("ConsecutiveWinArtObj", &PlayMenu::ConsecutiveWinArtObj)
        .Field("PlayPopUpObj", &PlayMenu::PlayPopUpObj)
        .Field("CharactersObj", &PlayMenu::CharactersObj)
        .Operation("StartLevel", &PlayMenu::StartLevel)
        .Operation("ShowLeadboard", &PlayMenu::ShowLeadboard);
}

void PlayMenu::OnEnable() {
    const int level = Record().MatchLevelNum();
    if (level == kBoosterIntroLevel) ShowObjecitvePopupBoosterIntro();
    ConsecutiveWinArtObj->SetActive(level >= kFirstLevelWithStreak);
    // The panel and the characters slide to local 0 from wherever the layout has put them, so 0
    // must be their resting place.
    Animate(*PlayPopUpObj).LocalMoveY(0, 0.4f).With(Ease::Linear);
    for (const Ref<Object>& character : CharactersObj) Animate(*character).LocalMoveX(0, 0.5f).With(Ease::OutBack);
}

void PlayMenu::StartLevel() {
    if (!CommitToLevel()) return;
    // Comes after the commitment, so a refused start leaves the pending win alone, and before the
    // scene is replaced.
    GiveOldRewardsIfAny();
    OpenScene(GameManager::GAMEPLAY_SCENE);
}

// Also on the map, where the flights may not have begun: the next win would overwrite what is pending.
void PlayMenu::GiveOldRewardsIfAny() { RewardManager::Instance->PayPendingWin(); }

void PlayTryAgainMenu::Describe(Type<PlayTryAgainMenu>& type) {
    type.Extends<Popup>()
        .Field("GraceCharacterObj", &PlayTryAgainMenu::GraceCharacterObj)
        .Operation("RestartLevel", &PlayTryAgainMenu::RestartLevel)
        .Operation("QuitFailPopup", &PlayTryAgainMenu::QuitFailPopup);
}

void PlayTryAgainMenu::OnStart() {
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("PlayTryAgainMenu_SHOW_POPUP_{}", Record().MatchLevelNum()));
}

void PlayTryAgainMenu::OnEnable() {
    // Showing this popup ends the streak: after 4 wins in a row the count drops to 0, and the next
    // win makes it 1.
    Record().SetConsecutiveLevelWinsCount(0);
    PlaySound(Sound::OutOfMove);
    Animate(*GraceCharacterObj).LocalMoveX(0, 1).With(Ease::InOutBack);
    PopupManager::Instance->isLevelFailedShown = true;
}

void PlayTryAgainMenu::RestartLevel() {
    // On a refusal the popup stays open and isLevelFailedShown stays set.
    if (!CommitToLevel()) return;
    PopupManager::Instance->isLevelFailedShown = false;
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("MATCH_RESTARTLEVEL_{}", Record().MatchLevelNum()));
    HidePopup();
    LevelManager::Instance->RestartLevel();
}

void PlayTryAgainMenu::QuitFailPopup() {
    PlaySound(Sound::ButtonClick);
    QuitLevel();
}

}  // namespace Corvella::Scripts
