#include "core/game_manager.h"
#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "core/save/save_file.h"
#include "home/decoration/decoration_manager.h"
#include "home/icons/task_icons_manager.h"
#include "home/map/map_manager.h"
#include "home/story/conversation_manager.h"
#include "home/tasks/todo_tasks_ui_controller.h"
#include "tests/home/home_test.h"

namespace Corvella::Scripts {
namespace {

constexpr char kPlay[] = "SplashHomeManager::PlayButtonClicked";
constexpr char kCollect[] = "DailyBonusManager::CollectButtonPressed";
// AtLevel stores this day as the registered one, which keeps the daily bonus away. The bonus test
// stores 14 instead and so makes it due.
constexpr int kToday = 15;
// Marks indexes 0 to 15 as done and leaves index 16, the plant, as the one open task of the living
// room.
constexpr int kAllButThePlant = 16;

class MapEntry : public HomeTest {
protected:
    static PlayerData AtLevel(int level, PlayerData record = Designer({TaskID::A1_LIVING_WALL})) {
        record.MatchLevelNum = level;
        record.DailyBonusRegisteredRealDay = kToday;
        return record;
    }

    /// Starts the game and presses Play on the title screen, once the advertisements have had time to load.
    void PlayFromTheTitleScreen(PlayerData record) {
        // With the terms accepted beforehand, Play can be clicked without the Agree button that a
        // new player meets first.
        record.isPrivacyTermsAccepted = 1;
        record.PlayerLanguageSelected = "ENGLISH";
        PrepareSave([&](PlayerData& save) { save = record; });
        Launch();
        WaitFor([this] { return CanClick(kPlay); });
        game->Wait(2);
        Click(kPlay);
        // Returns while the entry sequence is still running, unlike Enter, so callers can look at
        // its beginning. The instance is tested first because the map scene may not be loaded yet.
        WaitFor([] { return MapManager::Instance && MapManager::Instance->isMenuButtonsInputRestricted; });
    }

    // Loads the scene inside the same run, so counts kept in memory go on from the last visit.
    void ComeBackToTheMap() {
        game->LoadScene("2_MAP");
        game->Wait(1.5);
    }

    // The setter named for coins carries the stars, and the one named for gems carries the coins.
    // Call this after Enter, as it changes the live record, and load the map afterwards to have
    // the win credited.
    static void PendWin(int stars, int coins) {
        Record().SetIsLastMatchWon_CoinAmount(stars);
        Record().SetIsLastMatchWon_GemsAmount(coins);
        GameManager::Instance->isGiveMatchWinRewardOnMainMenu = true;
    }

    static std::vector<std::string> Popups() { return PopupManager::Instance->lastPopup; }
};

TEST_F(MapEntry, AFirstTaskThatCannotBePaidForIsNotForced) {
    PlayerData record = Designer({TaskID::A1_LIVING_CLEAN_AREA}, 0);
    // Without stars the cleaning cannot be paid for, so the level button has to be free for the
    // player to earn some.
    record.Stars = 0;
    platform::Files(folder.Path()).Write(kSaveFileName, EncodeRecord(record));
    Launch();
    Click("SplashHomeManager::AgreeButtonClicked");
    Click("SplashHomeManager::PlayButtonClicked");
    game->Wait(5);
    EXPECT_TRUE(CanClick("HudController::LevelButtonPressed"));
}

TEST_F(MapEntry, ALostTodoListIsRebuiltFromTheRoom) {
    // The list is empty but the first mark is set, so the rebuilt list must hold the wall, the
    // task that follows the cleaning.
    Enter(Designer({}, 1));
    EXPECT_EQ(Todo(), std::vector{TaskID::A1_LIVING_WALL});
}

TEST_F(MapEntry, PendingWinIsCreditedAndThenTheTodoPanelOpens) {
    const PlayerData record = AtLevel(2);
    Enter(record);
    PendWin(1030, 15);
    game->LoadScene("2_MAP");
    game->Wait(5.5);
    EXPECT_EQ(Saved().Stars, record.Stars + 1030);
    EXPECT_EQ(Saved().Coins, record.Coins + 15);
    EXPECT_TRUE(TodoTasksUiController::Instance->isTodoPanelShowing());
}

TEST_F(MapEntry, TheRoomAnswersTheFirstTouchThatReachesItWhileThePlayerIsWelcomedBack) {
    for (const bool won : {false, true}) {
        for (const bool isLongPress : {false, true}) {
            SCOPED_TRACE(
                fmt::format("{} {}", isLongPress ? "long press" : "tap", won ? "after a win" : "after a return"));
            Enter(AtLevel(2, Designer({TaskID::A1_LIVING_PLANT}, kAllButThePlant)));
            if (won) PendWin(40, 15);
            game->LoadScene("2_MAP");
            // Waits for the first moment at which an icon can be clicked, so that the touch falls
            // inside the entry sequence and not after it.
            WaitFor([this] { return CanClick("TaskIconUiManager::TaskIconClicked"); });
            if (isLongPress) {
                // The sofa is already done in this record, so a long press opens its options. The
                // finger stays down, and the next round starts with a new launch.
                game->Press(AnchorOf(TaskID::A1_LIVING_BIG_SOFA));
                game->Wait(0.6);
                EXPECT_TRUE(DecorationManager::Instance->IsDecorating(TaskID::A1_LIVING_BIG_SOFA));
            } else {
                Click("TaskIconUiManager::TaskIconClicked");
                EXPECT_TRUE(TaskIconsManager::Instance->IsAnyTaskPanelOpen());
            }
            EXPECT_TRUE(MapManager::Instance->isMenuButtonsInputRestricted);
            WaitFor([] { return !MapManager::Instance->isMenuButtonsInputRestricted; });
            EXPECT_FALSE(TodoTasksUiController::Instance->isTodoPanelShowing());
        }
    }
}

TEST_F(MapEntry, TheNewRoomsStoryClosesTheTaskPanelThatThePlayerOpenedBeforeIt) {
    PlayerData record = AtLevel(12, Designer({TaskID::A2_KITCHEN_CLEAN_AREA}, 17));
    record.CurrentAreaID = AREAS::KITCHEN;
    Enter(record);
    // Set only after Enter has finished, so the story belongs to the second loading of the map and
    // not to the first.
    Record().SetIsNewAreaStartStoryNotShown(1);
    PendWin(40, 15);
    game->LoadScene("2_MAP");
    // The panel has to be open before the story starts, otherwise its absence afterwards would
    // prove nothing.
    Click("TaskIconUiManager::TaskIconClicked");
    WaitFor([] { return ConversationManager::Instance->isConversationActive; });
    SkipStory();
    EXPECT_FALSE(TaskIconsManager::Instance->IsAnyTaskPanelOpen());
    Click("HudController::TaskButtonPressed");
    EXPECT_TRUE(TodoTasksUiController::Instance->isTodoPanelShowing());
}

TEST_F(MapEntry, LevelsWithAPopupShowItOnce) {
    for (const auto& [level, popup] : {std::pair{5, "RateUs"}, {10, "BoosterUnlock"}}) {
        Enter(AtLevel(level));
        game->Wait(1);
        // Compares the whole list, so a second popup beside the expected one fails too.
        EXPECT_EQ(Popups(), std::vector<std::string>{popup});
        game->Quit();
        // Starts from the save the game left behind, which must remember that the popup was shown.
        EnterAgain();
        EXPECT_EQ(std::ranges::count(Popups(), popup), 0);
    }
}

TEST_F(MapEntry, AnAdvertisementOpensTheGameFromLevelFiveUnlessTheyAreOff) {
    // Level 4 is too early even with advertisements allowed, level 5 shows one, and level 5 with
    // them off shows none.
    for (const auto& [level, allowed, shown] : {std::tuple{4, 1, 0}, {5, 1, 1}, {5, 0, 0}}) {
        SCOPED_TRACE(fmt::format("level {}, allowed {}", level, allowed));
        PlayerData record = AtLevel(level);
        // Contrary to the field's name, 1 lets advertisements appear and 0 turns them off.
        record.isNoAdvertisements = allowed;
        PlayFromTheTitleScreen(record);
        const Ref<Object> cover = MapManager::Instance->AdvertisementGameStartPleaseWaitObj;
        EXPECT_EQ(cover->IsActive(), shown == 1);
        game->Wait(5);
        EXPECT_FALSE(cover->IsActive());
        EXPECT_FALSE(MapManager::Instance->isMenuButtonsInputRestricted);
        // A second visit in the same run must not add an advertisement, so the count is taken
        // after it.
        ComeBackToTheMap();
        EXPECT_EQ(game->host().standIns().primaryAds.shows, shown);
    }
}

TEST_F(MapEntry, TheDailyBonusComesFromLevelSixAfterABoosterAndBeforeTheOtherPopups) {
    const std::pair<int, std::vector<std::string>> kCases[]{
        {5, {"RateUs"}}, {6, {}}, {8, {}}, {10, {"BoosterUnlock"}}, {15, {}}};
    for (const auto& [level, popups] : kCases) {
        PlayerData record = AtLevel(level);
        // The last registered day is yesterday, so a bonus is due at whatever level allows it.
        record.DailyBonusRegisteredRealDay = kToday - 1;
        PlayFromTheTitleScreen(record);
        game->Wait(5);
        EXPECT_EQ(Popups(), popups) << level;
        // The bonus shows exactly where the popup list is empty: levels 6, 8 and 15 offer it,
        // while 5 and 10 have a popup instead.
        EXPECT_EQ(CanClick(kCollect), popups.empty()) << level;
    }
}

TEST_F(MapEntry, TheStarterOfferComesEverySecondTimeFromLevelEightUntilItIsBought) {
    for (const auto& [level, bought, offers] : {std::tuple{7, 0, "----"}, {8, 0, "o-o-"}, {8, 1, "----"}}) {
        PlayerData record = AtLevel(level);
        record.isStarterPackPurchased = bought;
        PlayFromTheTitleScreen(record);
        game->Wait(5);
        std::string seen;
        // Looks first and returns to the map afterwards, so the first mark is the visit from the
        // title screen. Four looks at level 8 give "o-o-", an offer on the first and third visits.
        for (; seen.size() < 4; ComeBackToTheMap()) seen += CanClick("StarterPack::BuyButtonClicked") ? 'o' : '-';
        EXPECT_EQ(seen, offers) << level;
    }
}

TEST_F(MapEntry, TenWinsBringAGift) {
    PlayerData record = AtLevel(3);
    record.ConsecutiveLevelWinsCount = 10;
    Enter(record);
    // Quits right after the entry, so the 125 coins and the cleared count must already have
    // reached the save.
    game->Quit();
    EXPECT_EQ(Saved().Coins, record.Coins + 125);
    EXPECT_EQ(Saved().ConsecutiveLevelWinsCount, 0);
}

TEST_F(MapEntry, CafeStandsInForAnAreaThatIsNotDownloaded) {
    PlayerData record = Designer({TaskID::A7_BATHROOM_CLEANING});
    record.CurrentAreaID = AREAS::BATHROOM;
    Enter(record);
    // The café is what the map shows, while the button leads on to the download of the missing
    // area.
    EXPECT_EQ(MapManager::Instance->CurrentlyShowingAreaID, AREAS::CAFE);
    Click("NewAreaAvailableDownload::SureButtonclicked");
    WaitFor([this] { return Shows("Download"); });
}

TEST_F(MapEntry, ASavePastTheLastAreaOpensTheMapAsAtTheEndOfTheRooms) {
    PlayerData record = Designer({});
    // Goes through int because the value one past the last area has no name of its own.
    record.CurrentAreaID = static_cast<AREAS>(static_cast<int>(LastArea()) + 1);
    Enter(record);
    Click("NewAreaAvailableDownload::SureButtonclicked");
    game->Wait(1);
    // The button is named after the area it shows, so this opens the last real area, where the
    // player learns that more is coming.
    Click(fmt::format("{}/View", NameOf(LastArea())));
    EXPECT_TRUE(PopupManager::Instance->ComingSoon->IsActive());
}

}  // namespace

}  // namespace Corvella::Scripts
