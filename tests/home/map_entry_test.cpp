#include "core/game_manager.h"
#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/save_file.h"
#include "home/map/map_manager.h"
#include "home/tasks/todo_tasks_ui_controller.h"
#include "tests/home/home_test.h"

namespace Corvella::Scripts {
namespace {

class MapEntry : public HomeTest {
protected:
    static PlayerData AtLevel(int level) {
        PlayerData record = Designer({TaskID::A1_LIVING_WALL});
        record.MatchLevelNum = level;
        return record;
    }

    static std::vector<std::string> Popups() { return PopupManager::Instance->lastPopup; }
};

TEST_F(MapEntry, AFirstTaskThatCannotBePaidForIsNotForced) {
    PlayerData record = Designer({TaskID::A1_LIVING_CLEAN_AREA}, 0);
    record.Stars = 0;
    platform::Files(folder.Path()).Write(kSaveFileName, EncodeRecord(record));
    Launch();
    Click("SplashHomeManager::AgreeButtonClicked");
    Click("SplashHomeManager::PlayButtonClicked");
    game->Wait(5);
    EXPECT_TRUE(CanClick("HudController::LevelButtonPressed"));
}

TEST_F(MapEntry, ALostTodoListIsRebuiltFromTheRoom) {
    Enter(Designer({}, 1));
    EXPECT_EQ(Todo(), std::vector{TaskID::A1_LIVING_WALL});
}

TEST_F(MapEntry, PendingWinIsCreditedAndThenTheTodoPanelOpens) {
    const PlayerData record = AtLevel(2);
    Enter(record);
    Record().SetIsLastMatchWon_CoinAmount(1030);
    Record().SetIsLastMatchWon_GemsAmount(15);
    GameManager::Instance->isGiveMatchWinRewardOnMainMenu = true;
    game->LoadScene("2_MAP");
    game->Wait(5.5);
    EXPECT_EQ(Saved().Stars, record.Stars + 1030);
    EXPECT_EQ(Saved().Coins, record.Coins + 15);
    EXPECT_TRUE(TodoTasksUiController::Instance->isTodoPanelShowing());
}

TEST_F(MapEntry, LevelsWithAPopupShowItOnce) {
    for (const auto& [level, popup] : {std::pair{5, "RateUs"}, {10, "BoosterUnlock"}}) {
        Enter(AtLevel(level));
        game->Wait(1);
        EXPECT_EQ(Popups(), std::vector<std::string>{popup});
        game->Quit();
        EnterAgain();
        EXPECT_EQ(std::ranges::count(Popups(), popup), 0);
    }
}

TEST_F(MapEntry, TenWinsBringAGift) {
    PlayerData record = AtLevel(3);
    record.ConsecutiveLevelWinsCount = 10;
    Enter(record);
    game->Quit();
    EXPECT_EQ(Saved().Coins, record.Coins + 125);
    EXPECT_EQ(Saved().ConsecutiveLevelWinsCount, 0);
}

TEST_F(MapEntry, CafeStandsInForAnAreaThatIsNotDownloaded) {
    PlayerData record = Designer({TaskID::A7_BATHROOM_CLEANING});
    record.CurrentAreaID = AREAS::BATHROOM;
    Enter(record);
    EXPECT_EQ(MapManager::Instance->CurrentlyShowingAreaID, AREAS::CAFE);
    Click("NewAreaAvailableDownload::SureButtonclicked");
    WaitFor([this] { return Shows("Download"); });
}

}  // namespace

}  // namespace Corvella::Scripts
