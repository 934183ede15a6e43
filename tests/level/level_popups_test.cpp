/*
 * Plays whole levels through the menus and checks what the player's record holds afterwards. A win
 * is first noted as a debt in the record and paid out when the player goes on, so the winning
 * tests click, leave, relaunch or kill the game at different moments and then compare balances and
 * debts. Two disks that hook into Rename, the step that ends a write, let them judge the record
 * write by write. The losing tests empty the move counter directly and follow the offers and costs
 * from there.
 */
#include <set>

#include "core/popups/popup_manager.h"
#include "economy/counters/gui_counter.h"
#include "engine/base/time.h"
#include "platform/analytics.h"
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

    // The record starts with 500 stars and 200 coins, and this win is worth 1030 stars and 5
    // coins. An amount of -1 means that nothing is owed. Whatever the names say, CoinAmount is the
    // debt in stars and GemsAmount the debt in coins. The long wait also leaves time for a second
    // payment to show.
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
    // The win gave back the heart spent on level 22, so 4 are left of 5 after paying for level 23
    // alone.
    EXPECT_EQ(Record().Hearts(), 4);
    game->LoadScene("2_MAP");
    ExpectPaidOnce();
}

TEST_F(Winning, TheBackKeyClosesTheNextPopupAndThenLeavesWithThePay) {
    Win();
    Click("MenuComplete::NextButtonPressed");
    PressBack();
    // The second back key must meet the result, not the popup that the first one is closing.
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
            // A debt of -1 counts as 0 here, or a settled record would come out one short, as
            // 1529.
            stars.insert(Record().Stars() + std::max(Record().isLastMatchWon_CoinAmount(), 0));
            coins.insert(Record().Coins() + std::max(Record().isLastMatchWon_GemsAmount(), 0));
        }
        FailingDisk::Rename(from, to);
    }

    std::set<int> stars, coins;
};

TEST_F(Winning, NoWriteHoldsAWinTwiceOrNotAtAll) {
    AuditingDisk* disk = nullptr;
    // The options own the disk; the raw pointer only watches it.
    configure = [&disk](DriverOptions& options) { options.disk.reset(disk = new AuditingDisk); };
    Win();
    AwaitResult();
    // Drops the earlier writes, so that the sets cover the payment alone. A write that cleared the
    // debt before the stars were added would leave 500 here, and one that added them first would
    // leave 2560.
    disk->stars.clear();
    disk->coins.clear();
    Click("MenuComplete::ContinueButtonPressed");
    ExpectPaidOnce();
    EXPECT_EQ(disk->stars, std::set{1530});
    EXPECT_EQ(disk->coins, std::set{205});
}

/// Counts the files that have been replaced, each of which ends a write.
struct CountingDisk : FailingDisk {
    void Rename(const std::string& from, const std::string& to) override {
        ++renames;
        FailingDisk::Rename(from, to);
    }

    int renames = 0;
};

/// What the player has of a level once the map has paid whatever was owed.
struct Kept {
    // KeptNow and won fill these by position, and all are int, so a changed order still compiles
    // but mixes the values up.
    int level, streak, hearts, stars, coins;
    bool operator==(const Kept&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Kept.
void PrintTo(const Kept& kept, std::ostream* out) {
    *out << fmt::format("level {}, streak {}, hearts {}, stars {}, coins {}", kept.level, kept.streak, kept.hearts,
                        kept.stars, kept.coins);
}

Kept KeptNow() {
    return {Record().MatchLevelNum(), Record().ConsecutiveLevelWinsCount(), Record().Hearts(), Record().Stars(),
            Record().Coins()};
}

bool IsNothingOwed() {
    return Record().isLastMatchWon_CoinAmount() == -1 && Record().isLastMatchWon_GemsAmount() == -1;
}

/// Between the winning tap and the result, the game is closed after each write, or killed as it makes it.
TEST_F(Winning, ClosedOrKilledBeforeTheResultTheGameKeepsTheWinWholeOrNotAtAll) {
    CountingDisk* disk = nullptr;
    configure = [&disk](DriverOptions& options) { options.disk.reset(disk = new CountingDisk); };
    // Stops just short of the winning tap and returns the writes so far. Each call must end in the
    // same record, since the accepted outcomes are built from the first one only.
    const auto approach = [&] {
        Forget();
        OpenMap(kLevel, kEasy);
        Play();
        return disk->renames;
    };
    const auto startAgain = [&](bool isKilled) {
        isKilled ? Launch() : Relaunch();
        Click("SplashHomeManager::PlayButtonClicked");
        // Comparing any earlier could catch the record between the win and its payment.
        WaitFor(IsNothingOwed);
    };

    const int beforeTap = approach();
    // Taken while the level is in play, when the heart for entering is already gone; a win
    // therefore shows as one heart more.
    const Kept before = KeptNow();
    TapCell(0, 0);
    AwaitResult();
    // One undisturbed win tells how many writes there are to interrupt.
    const int writes = disk->renames - beforeTap;
    const auto won = [&](int stars) {
        return Kept{kLevel + 1, before.streak + 1, before.hearts + 1, before.stars + stars, before.coins + 5};
    };
    // Not begun, won with the banner's reward, and won with the final one.
    const std::vector wholes{before, won(500), won(1030)};

    std::set<std::ptrdiff_t> reached;
    for (const bool isKilled : {false, true}) {
        // Closing can come before the first write, so it starts at 0, while a kill needs a write
        // to strike. Three writes would make four closings and three kills.
        for (int n = isKilled ? 1 : 0; n <= writes; ++n) {
            SCOPED_TRACE(fmt::format("{} at write {} of {}", isKilled ? "killed" : "closed after", n, writes));
            const int start = approach();
            if (isKilled) disk->DieAtRename(n);
            TapCell(0, 0);
            // The writes made on the way to the level are taken off, so n counts from the tap.
            WaitFor([&] { return isKilled ? disk->HasDied() : disk->renames - start >= n; });
            startAgain(isKilled);
            const Kept kept = KeptNow();
            const auto whole = std::ranges::find(wholes, kept);
            EXPECT_NE(whole, wholes.end()) << testing::PrintToString(kept);
            // A record that matches none of the outcomes adds index 3, which fails the last check
            // as well.
            reached.insert(whole - wholes.begin());
            // An ordinary restart would pay again if the first one had left the debt in the file.
            startAgain(false);
            EXPECT_EQ(KeptNow(), kept) << "paid twice";
        }
    }
    // Without this the test would also pass if each interruption simply lost the win.
    EXPECT_EQ(reached, (std::set<std::ptrdiff_t>{0, 1, 2}));
}

TEST_F(Winning, TheAnalyticsNameTheLevelThatWasWon) {
    Win();
    AwaitResult();
    // The whole file is compared, so an extra or reordered event fails, and so does naming level
    // 23, which the record has already moved on to.
    EXPECT_EQ(Services().files->Read(platform::kAnalyticsFile),
              R"({"event":"progression","status":"Start","name":"Level_22"}
{"event":"design","name":"Level_Win","fields":{"event_type":"LevelWin","level_number":22}}
{"event":"progression","status":"Complete","name":"Level_22"}
)");
}

TEST_F(Winning, TheResultOffersTheNextLevelFromTheSecondWinOn) {
    for (const int level : {1, 2}) {
        SCOPED_TRACE(level);
        StartLevel(level, kEasy);
        TapCell(0, 0);
        // The first win offers no Next button, so waiting for that alone would not end at level 1.
        WaitFor([this] { return CanClick("complete_menu/Touch") || CanClick("MenuComplete::NextButtonPressed"); });
        EXPECT_EQ(CanClick("MenuComplete::NextButtonPressed"), level == 2);
    }
}

TEST_F(Winning, TheVideoDoublesTheCoins) {
    Win();
    DoubleClick("MenuComplete::AdButtonClicked");
    Click("MenuComplete::ContinueButtonPressed");
    ExpectPaidOnce(10);
}

TEST_F(Winning, TheBannersCoinsCountAtAnyFrameRate) {
    // A frame lasts 125 ms at this rate, so a counter that advances by frames instead of by time
    // would lag behind.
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
    // A count that moved in whole tens would show only multiples of ten. The set is sorted, so its
    // last element is the highest amount shown.
    EXPECT_TRUE(std::ranges::any_of(shown, [](int amount) { return amount % 10 != 0; }));
    EXPECT_EQ(*shown.rbegin(), 530);
}

TEST_F(Winning, SkippingAtAnyMomentEndsOnTheResultAtNormalSpeed) {
    // The delays run from the start of PreWinAnimation. Wherever the skipping tap lands, the full
    // reward must be owed and the time scale back at 1.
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

    // The back key turns down the offer to continue, which takes the level from Prefailed to
    // GameOver.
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
    // The prices are 90, 120 and 150, so 400 coins become 310, 190 and 40. A double click that
    // bought twice would miss these sums.
    for (const int left : {400 - 90, 310 - 120, 190 - 150}) {
        RunOutOfMoves();
        DoubleClick("OutOfMoves::BuyContinue");
        EXPECT_EQ(Record().Coins(), left);
        EXPECT_EQ(Now().moves, 5);
        game->Wait(0.5);
    }

    RunOutOfMoves();
    // The 40 coins left do not cover the fourth price, so the shop opens, nothing is taken and the
    // level stays undecided.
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
    // The second click must not take another heart or bomb: hearts go from 4 to 3 and bombs from 3
    // to 2.
    DoubleClick("PlayTryAgainMenu::RestartLevel");
    WaitForState(GameState::Playing);
    EXPECT_EQ(Record().Hearts(), 3);
    EXPECT_EQ(Record().B_Bomb(), 2);
}

TEST_F(Losing, RetryWithNoHeartSpendsNothingAndTheBackKeyStillLeaves) {
    // The lost attempt uses up the only heart, so the retry is refused and the chosen bomb must
    // stay unspent.
    Lose([] { Record().SetHearts(1); });
    Click("Bomb");
    Click("PlayTryAgainMenu::RestartLevel");
    EXPECT_TRUE(PopupManager::Instance->life_shop->IsActive());
    EXPECT_EQ(Record().B_Bomb(), 3);
    PressBack();
    // The first back key closes the shop, and the second must meet the retry popup to lead to the
    // map.
    WaitFor([this] { return CanClick("PlayTryAgainMenu::RestartLevel"); });
    PressBack();
    WaitForScene("2_MAP");
}

}  // namespace

}  // namespace Corvella::Scripts
