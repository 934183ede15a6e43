/*
 * Sets up the map and drives the way from it into a level by button presses, on top of what
 * LevelTest and GameTest offer. OpenMap comes first: it launches without a scene, fills in the
 * save and preferences that keep interruptions away, and only then loads the map. Play needs that
 * map to be open.
 */
#include "tests/support/journey_test.h"

#include "core/preferences.h"
#include "engine/data/resources.h"
#include "home/map/map_manager.h"
#include "level/data/level.h"

namespace Corvella::Scripts {

void JourneyTest::OpenMap(int level, const std::string& file, const std::function<void()>& prepare) {
    Launch("");
    // The next level gets the same file, so that a win leads on to a known board too.
    for (const int number : {level, level + 1}) Resources::OverrideAsset(Level::Path(number), file);
    Instantiate(*Resources::Template("Shared/Services"));
    Record().SetMatchLevelNum(level);
    Record().SetTutorialOfBoosterShown(level);
    Record().SetIsSingleBonusTutorialShown(0);
    Record().SetIsDoubleBonusTutorialShown(0);
    Record().SetConversationIndex(1);
    Record().SetIsNewAreaStartStoryNotShown(0);
    Record().SetIsNoAdvertisements(0);
    Record().SetIsStarterPackPurchased(1);
    Record().SetDailyBonusRegisteredRealDay(15);
    Prefs().SetInt(Pref::kIsSplashShowing, 0);
    Prefs().SetInt(Pref::kWasPlayButtonClickedOnSplash, 1);
    Record().SetIsPrivacyTermsAccepted(1);
    // Runs after the defaults above, so that a test can overrule them.
    if (prepare) prepare();
    game->LoadScene("2_MAP");
    WaitFor([] { return !MapManager::Instance->isMenuButtonsInputRestricted; });
}

void JourneyTest::Play() {
    Click("HudController::LevelButtonPressed");
    Click("PlayMenu::StartLevel");
    WaitForState(GameState::Playing);
}

void JourneyTest::DoubleClick(std::string_view button) {
    WaitFor([&] { return CanClick(button); });
    game->Wait(1.5);
    // Looked up once, before the first tap, so the second lands on the same spot even if the
    // button has gone by then.
    const Vec2 point = game->FindButton(button).value().point;
    game->Tap(point);
    game->Tap(point);
}

void JourneyTest::PressBack() {
    game->Wait(1.1);  // The key rests for a second after each use.
    game->PressKey(platform::Key::Back);
}

}  // namespace Corvella::Scripts
