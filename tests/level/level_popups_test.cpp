#include <set>

#include "core/popups/popup_manager.h"
#include "economy/counters/gui_counter.h"
#include "engine/base/time.h"
#include "tests/support/failing_disk.h"
#include "tests/support/journey_test.h"

namespace Corvella::Scripts {

namespace {

constexpr int kLevel = 22;

class Winning : public JourneyTest {
protected:
    void Win() {
        OpenMap(kLevel, kEasy);
        Play();
        TapCell(0, 0);
    }

    void AwaitResult() {
        WaitFor([this] { return CanClick("MenuComplete::NextButtonPressed"); });
    }

    void ExpectPaidOnce(int coins = 5) {
        game->Wait(12);
        EXPECT_EQ(Record().Stars(), 500 + 1030);
        EXPECT_EQ(Record().Coins(), 200 + coins);
        EXPECT_EQ(Record().isLastMatchWon_CoinAmount(), -1);
        EXPECT_EQ(Record().isLastMatchWon_GemsAmount(), -1);
    }
};

TEST_F(Winning, ContinuePaysOnTheMapAndCostsNoHeart) {
    Win();
    DoubleClick("MenuComplete::ContinueButtonPressed");
    ExpectPaidOnce();
    EXPECT_EQ(Scenes::Active(), "2_MAP");
    EXPECT_EQ(Record().Hearts(), 5);
}

TEST_F(Winning, NextPaysBeforeTheNextLevelAndNotAgainOnTheMap) {
    Win();
    DoubleClick("MenuComplete::NextButtonPressed");
    DoubleClick("PlayMenu::StartLevel");
    WaitForState(GameState::Playing);
    EXPECT_EQ(Now().number, kLevel + 1);
    EXPECT_EQ(Record().Hearts(), 4);
    game->LoadScene("2_MAP");
    ExpectPaidOnce();
}

TEST_F(Winning, TheBackKeyClosesTheNextPopupAndThenLeavesWithThePay) {
    Win();
    Click("MenuComplete::NextButtonPressed");
    PressBack();
    AwaitResult();
    PressBack();
    ExpectPaidOnce();
}

TEST_F(Winning, ClosingTheGameOnTheResultPaysAtTheNextStart) {
    Win();
    AwaitResult();
    Relaunch();
    Click("SplashHomeManager::PlayButtonClicked");
    ExpectPaidOnce();
}

/// Notes what the player has and is owed at every write, which is what a crash at that moment would leave.
struct AuditingDisk : FailingDisk {
    void Rename(const std::string& from, const std::string& to) override {
        if (PlayerProgressData::Instance) {
            stars.insert(Record().Stars() + std::max(Record().isLastMatchWon_CoinAmount(), 0));
            coins.insert(Record().Coins() + std::max(Record().isLastMatchWon_GemsAmount(), 0));
        }
        FailingDisk::Rename(from, to);
    }

    std::set<int> stars, coins;
};

TEST_F(Winning, NoWriteHoldsAWinTwiceOrNotAtAll) {
    AuditingDisk* disk = nullptr;
    configure = [&disk](DriverOptions& options) { options.disk.reset(disk = new AuditingDisk); };
    Win();
    AwaitResult();
    disk->stars.clear();
    disk->coins.clear();
    Click("MenuComplete::ContinueButtonPressed");
    ExpectPaidOnce();
    EXPECT_EQ(disk->stars, std::set{1530});
    EXPECT_EQ(disk->coins, std::set{205});
}

TEST_F(Winning, TheVideoDoublesTheCoins) {
    Win();
    DoubleClick("MenuComplete::AdButtonClicked");
    Click("MenuComplete::ContinueButtonPressed");
    ExpectPaidOnce(10);
}

TEST_F(Winning, TheBannersCoinsCountAtAnyFrameRate) {
    configure = [](DriverOptions& options) { options.fps = 8; };
    Win();
    AwaitResult();
    game->Wait(8);
    EXPECT_TRUE(Shows("1030"));
}

TEST_F(Winning, TheRewardCountsUpToEachCoinThatLands) {
    Win();
    std::set<int> shown;
    while (Manager().GetGameState() != GameState::Win) {
        shown.insert(Manager().MovesToCoinTextUI->value);
        game->RunFrame();
    }
    EXPECT_TRUE(std::ranges::any_of(shown, [](int amount) { return amount % 10 != 0; }));
    EXPECT_EQ(*shown.rbegin(), 530);
}

TEST_F(Winning, SkippingAtAnyMomentEndsOnTheResultAtNormalSpeed) {
    for (const double delay : {0.0, 0.4, 1.2, 1.7, 2.2, 2.6, 3.2}) {
        SCOPED_TRACE(delay);
        Win();
        WaitForState(GameState::PreWinAnimation);
        game->Wait(delay);
        game->Tap({20, 20});
        AwaitResult();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_EQ(Record().isLastMatchWon_CoinAmount(), 1030);
    }
}

class Losing : public JourneyTest {
protected:
    void RunOutOfMoves() {
        WaitForState(GameState::Playing);
        Manager().moves->SetValue(0);
        WaitForState(GameState::Prefailed);
    }

    void Lose(const std::function<void()>& prepare = {}) {
        OpenMap(kLevel, kEndless, prepare);
        Play();
        RunOutOfMoves();
        PressBack();
        WaitForState(GameState::GameOver);
    }
};

TEST_F(Losing, ContinuesCostMoreEachTimeAndAreBoughtOnce) {
    OpenMap(kLevel, kEndless, [] { Record().SetCoins(400); });
    Play();
    for (const int left : {400 - 90, 310 - 120, 190 - 150}) {
        RunOutOfMoves();
        DoubleClick("OutOfMoves::BuyContinue");
        EXPECT_EQ(Record().Coins(), left);
        EXPECT_EQ(Now().moves, 5);
        game->Wait(0.5);
    }

    RunOutOfMoves();
    Click("OutOfMoves::BuyContinue");
    EXPECT_TRUE(PopupManager::Instance->coins_shop->IsActive());
    EXPECT_EQ(Record().Coins(), 40);
    EXPECT_EQ(Now().state, GameState::Prefailed);
}

TEST_F(Losing, TheBoardCanBeLookedAtAndAVideoBuysMoves) {
    OpenMap(kLevel);
    Play();
    RunOutOfMoves();
    Click("OutOfMoves::TapToSeeBoardClicked");
    EXPECT_FALSE(CanClick("OutOfMoves::BuyContinue"));
    Click("OutOfMoves::TopToReturnOutOfMovePopup");
    DoubleClick("OutOfMoves::WatchVideoButtonClicked");
    WaitForState(GameState::Playing);
    EXPECT_EQ(Now().moves, 5);
    EXPECT_EQ(Record().Coins(), 200);
}

TEST_F(Losing, CostsAHeartAndTheStreakAndRetryTakesOneMore) {
    Lose([] { Record().SetConsecutiveLevelWinsCount(4); });
    EXPECT_EQ(Record().Hearts(), 4);
    EXPECT_EQ(Record().ConsecutiveLevelWinsCount(), 0);
    Click("Bomb");
    DoubleClick("PlayTryAgainMenu::RestartLevel");
    WaitForState(GameState::Playing);
    EXPECT_EQ(Record().Hearts(), 3);
    EXPECT_EQ(Record().B_Bomb(), 2);
}

TEST_F(Losing, RetryWithNoHeartSpendsNothingAndTheBackKeyStillLeaves) {
    Lose([] { Record().SetHearts(1); });
    Click("Bomb");
    Click("PlayTryAgainMenu::RestartLevel");
    EXPECT_TRUE(PopupManager::Instance->life_shop->IsActive());
    EXPECT_EQ(Record().B_Bomb(), 3);
    PressBack();
    WaitFor([this] { return CanClick("PlayTryAgainMenu::RestartLevel"); });
    PressBack();
    WaitForScene("2_MAP");
}

}  // namespace

}  // namespace Corvella::Scripts
