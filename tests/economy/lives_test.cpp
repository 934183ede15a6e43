/*
 * Checks how hearts return with time: one every 30 minutes up to five, whether the game runs, is
 * paused, sits in a level or is closed. The tests move the clock by staying away or reopening,
 * then read the hearts and the minutes left to the next one.
 */
#include "core/game_manager.h"
#include "core/preferences.h"
#include "tests/support/economy_test.h"

namespace Corvella::Scripts {
namespace {

using namespace std::chrono_literals;

class Lives : public EconomyTest {
protected:
    void OpenMapWith(int hearts) {
        OpenMap([hearts] { Record().SetHearts(hearts); });
    }
    static float MinutesLeft() { return GameManager::Instance->RestLifeTimer / 60; }
};

TEST_F(Lives, ComeBackOnTheMapAcrossAPauseAndAcrossARestart) {
    OpenMapWith(0);
    // Ten seconds short of a heart, so the count is still 0 here and the ten seconds that follow
    // complete it.
    StayAway(29min + 50s);
    EXPECT_EQ(Record().Hearts(), 0);
    game->Wait(10);
    EXPECT_EQ(Record().Hearts(), 1);
    EXPECT_TRUE(Shows("29:5"));

    StayAway(20min);
    // 20 and 45 minutes make 65: two hearts, and 5 minutes towards the next, which leaves 25.
    ReopenMap(45min);
    EXPECT_EQ(Record().Hearts(), 3);
    EXPECT_NEAR(MinutesLeft(), 25, 0.2);

    ReopenMap(2h);
    // Two hours would bring four hearts to the three, but the count stops at five.
    EXPECT_EQ(Record().Hearts(), 5);
    EXPECT_TRUE(Shows("Full"));
}

TEST_F(Lives, TimeInALevelCountsEvenWhenTheGameIsPausedAndClosedThere) {
    OpenMapWith(1);
    game->LoadScene("3_GAME");
    StayAway(20min);
    StayAway(20min);
    // 20, 20 and 25 minutes again make 65, so 1 heart becomes 3.
    ReopenMap(25min);
    EXPECT_EQ(Record().Hearts(), 3);
    EXPECT_NEAR(MinutesLeft(), 25, 0.2);
}

TEST_F(Lives, TimeWithFullHeartsEarnsNothing) {
    for (const char* scene : {"2_MAP", "3_GAME"}) {
        OpenMapWith(5);
        game->LoadScene(scene);
        StayAway(3h);
        GameManager::Instance->SpendLife(1, false);
        game->LoadScene("2_MAP");
        game->Wait(1);
        EXPECT_EQ(Record().Hearts(), 4) << scene;
        // The 30 minutes start when the heart is spent; the three hours before it count for
        // nothing.
        EXPECT_NEAR(MinutesLeft(), 30, 0.2) << scene;
    }
}

TEST_F(Lives, ACrashDoesNotEarnTheSameHeartsAgain) {
    OpenMapWith(1);
    ReopenMap(35min);
    // Launching without a proper close leaves the old exit date behind, and its 35 minutes must
    // not be paid twice.
    Launch("2_MAP");
    game->Wait(1);
    EXPECT_EQ(Record().Hearts(), 2);
}

TEST_F(Lives, ABackwardClockAndAnUnreadableDateCountAsNoTime) {
    OpenMapWith(2);
    StayAway(-5h);
    EXPECT_NEAR(MinutesLeft(), 30, 0.2);

    Prefs().SetString(Pref::kDateOfExit, "the day before yesterday");
    Prefs().Save();
    Launch("2_MAP");
    game->Wait(1);
    EXPECT_EQ(Record().Hearts(), 2);
    StayAway(31min);
    EXPECT_EQ(Record().Hearts(), 3);
}

TEST_F(Lives, HeartsThatCameBackWhileTheShopWasOpenAreNotSold) {
    OpenMapWith(4);
    Click("HudController::HeartPlusButtonClicked");
    StayAway(31min);
    Click("LifeShop::BuyLife");
    // The fifth heart came back during the 31 minutes, so the purchase takes none of the 200
    // coins.
    EXPECT_EQ(Record().Coins(), 200);
}

TEST_F(Lives, ARefillCostsCoinsOrOpensTheShop) {
    OpenMap([] {
        Record().SetHearts(1);
        Record().SetCoins(99);
    });
    Click("HudController::HeartPlusButtonClicked");
    Click("LifeShop::BuyLife");
    EXPECT_TRUE(IsOpen("coins_shop"));
    EXPECT_EQ(Record().Hearts(), 1);

    Click("Card7/Buy");
    Click("Accept");
    Click("PurchaseSuccessful/Panel/Ok");
    Click("LifeShop::BuyLife");
    EXPECT_EQ(Record().Hearts(), 5);
    // The card adds 100 coins to the 99, and the refill takes 100 of the 199.
    EXPECT_EQ(Record().Coins(), 99);
}

}  // namespace

}  // namespace Corvella::Scripts
