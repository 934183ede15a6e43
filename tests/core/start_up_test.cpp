/*
 * Follows the game from launch to the map or a level, with the splash screen in between. A test
 * prepares the save or the launch options first, since Launch reads them, then clicks through the
 * splash and compares the stored save and preferences with what should have been written. Tests
 * that skip PrepareSave start as a new player, who has to agree to the terms before playing.
 */
#include <gmock/gmock.h>

#include "core/flow/splash_home_manager.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/service_settings.h"
#include "level/level_manager.h"
#include "tests/core/core_test.h"

namespace Corvella::Scripts {
namespace {

class StartUp : public CoreTest {
protected:
    void PressPlay() {
        Click("SplashHomeManager::PlayButtonClicked");
        // Waiting for the splash to go lets callers check the map and the save straight after this
        // returns.
        WaitFor([] { return !Scenes::FindComponent<SplashHomeManager>(); });
    }
};

TEST_F(StartUp, ConsentIsAskedOnTheFirstLaunchOnly) {
    Launch();
    Click("SplashHomeManager::TermsOfUseButtonClicked");
    EXPECT_EQ(game->urls.opened, std::vector{ServiceSettings::Load().termsUrl});
    // Reading the terms isn't agreeing to them, so no session has been counted yet.
    EXPECT_EQ(Saved().SessionCounter, 0);
    Click("SplashHomeManager::AgreeButtonClicked");
    PressPlay();
    EXPECT_EQ(Scenes::Active(), "2_MAP");
    EXPECT_EQ(Saved().PlayerLanguageSelected, "ENGLISH");
    EXPECT_EQ(Prefs().GetInt(Pref::kPlayerFirstTimeFlow), 1);

    Relaunch();
    PressPlay();
    EXPECT_EQ(Saved().SessionCounter, 2);
    EXPECT_EQ(Prefs().GetInt(Pref::kPlayerFirstTimeFlow), 0);
    // The default of 1 makes a missing preference fail here; only a stored 0 passes.
    EXPECT_EQ(Prefs().GetInt(Pref::kIsSplashShowing, 1), 0);
}

TEST_F(StartUp, TheSplashKeepsTapsAndTheBackKeyFromTheMap) {
    PrepareSave();
    Launch();
    game->Wait(4);
    game->PressKey(Key::Back);
    game->Wait(1);
    EXPECT_EQ(game->Buttons().size(), 1u);
    EXPECT_FALSE(Scenes::Find("gamequit"));
}

TEST_F(StartUp, APresetStartsAgainAtTheLastTaskOfItsArea) {
    StartOnQuietMap();
    Click("HudController::SettingsButtonClicked");
    // The Development part of the settings popup is switched on by hand so that its preset buttons
    // can be clicked.
    PopupManager::Instance->Settings->GetObject()->object().FindNearest("Development")->SetActive(true);
    Click("ShowPresets");
    Click("Presets/2");
    // Choosing a preset leads back to the splash, so play has to be pressed again.
    PressPlay();
    const PlayerData save = Saved();
    EXPECT_EQ(save.CurrentAreaID, AREAS::BEDROOM);
    ASSERT_EQ(save.TodoList.size(), 1u);
    EXPECT_EQ(save.TodoList[0].TaskID, Tasks::TaskID{123});
    EXPECT_EQ(save.DecorOptionSelectedList[2].DecorOptionStatus, std::string(22, '1') + std::string(28, '0'));
}

TEST_F(StartUp, ALevelGivenAtLaunchOpensOnceAsTheSavesNextLevel) {
    PrepareSave([](PlayerData& save) { save.MatchLevelNum = 40; });
    configure = [](DriverOptions& options) { options.level = 7; };
    Launch();
    // The null check is needed because the level manager doesn't exist until the level's scene has
    // loaded.
    WaitFor([] { return LevelManager::Instance && LevelManager::Instance->GetGameState() == GameState::Playing; });
    EXPECT_EQ(LevelManager::Instance->levelNum, 7);
    EXPECT_EQ(Record().MatchLevelNum(), 7);
    // The launch option has already replaced the saved 40 with 7. Loading the scene again must
    // follow the save to 8, not return to the option.
    Record().SetMatchLevelNum(8);
    game->LoadScene("3_GAME");
    EXPECT_EQ(LevelManager::Instance->levelNum, 8);
}

TEST_F(StartUp, ALevelThatIsNotThereStopsTheLaunchAndSaysWhich) {
    configure = [](DriverOptions& options) { options.level = 99999; };
    EXPECT_THAT([this] { Launch(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("There is no level 99999")));
    Log::Error("A line logged after a launch that failed goes to the terminal.");
}

}  // namespace

}  // namespace Corvella::Scripts
