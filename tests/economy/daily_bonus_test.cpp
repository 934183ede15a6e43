/*
 * Plays the daily bonus through its popups or its manager and compares the goods owned before and
 * after. The fixture fixes the clock, so a relaunch lands on a known day, and Collect takes one
 * bonus from the button to the opened gift box. The play track and the weekly calendar are checked
 * without a change of day.
 */
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/time/server_time.h"
#include "economy/daily/daily_bonus_manager.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "tests/support/economy_test.h"

namespace Corvella::Scripts {
namespace {

using namespace std::chrono_literals;

class DailyBonus : public EconomyTest {
protected:
    static constexpr const char* kCollect = "DailyBonusManager::CollectButtonPressed";

    void SetUp() override {
        // Noon on 25 February puts the end of the month inside the eight days: the first return
        // falls on the 26th and the fourth on 1 March.
        configure = [](DriverOptions& options) { options.now = std::chrono::sys_days(2030y / 2 / 25) + 12h; };
        OpenMap([] { Record().SetMatchLevelNum(6); });
    }

    /// Enters the map from the title screen, as the bonus is offered then.
    void ComeBackAfter(std::chrono::hours away) {
        Relaunch("0_LAUNCH", away);
        Click("SplashHomeManager::PlayButtonClicked");
    }

    Goods Collect() {
        const Goods before = Owned();
        WaitFor([] { return DailyBonusManager::Instance->isDailyBonusInputReady; });
        Click(kCollect);
        WaitFor([] { return RewardGiftBoxManager::Instance->isGiftBoxTouchToAccept; });
        game->Wait(2);
        game->Tap({640, 360});
        game->Wait(5);
        return GainedSince(before);
    }
};

TEST_F(DailyBonus, GrowsOverEightDaysAcrossTheEndOfAMonth) {
    // Position 0 counts coins, and positions left out are zero. Days seven and eight are equal, so
    // the growth has ended by then.
    const Goods days[] = {{10},
                          {5, 0, 1},
                          {7, 0, 0, 1},
                          {8, 0, 1, 1},
                          {10, 0, 0, 0, 1},
                          {12, 0, 0, 0, 0, 0, 1, 0, 2},
                          {15, 0, 0, 2, 2},
                          {15, 0, 0, 2, 2}};
    for (const Goods& reward : days) {
        ComeBackAfter(24h);
        EXPECT_EQ(Collect(), reward);
        EXPECT_FALSE(DailyBonusManager::Instance->isEligibleForDailyBonus());
    }
    EXPECT_EQ(Record().DailyBonusConsecutiveDaysCount(), 8);

    // Two days away skip one day, which breaks the run and brings back the first reward of 10
    // coins.
    ComeBackAfter(48h);
    EXPECT_EQ(Collect(), days[0]);
}

TEST_F(DailyBonus, DoesNotGrowByBeingShown) {
    for (int i = 0; i < 3; ++i) {
        ComeBackAfter(0h);
        WaitFor([] { return DailyBonusManager::Instance->isDailyBonusInputReady; });
    }
    EXPECT_EQ(Collect(), Goods{10});
}

TEST_F(DailyBonus, ACrashOrAFailingDiskLeavesItPaidOnceOrStillToCollect) {
    ForEveryMishap(
        [this] {
            OpenMap([] {
                // A registration of yesterday with a count of 1 makes today the second day, so a
                // count of 2 means that the bonus was collected.
                Record().SetDailyBonusRegisteredRealDay(DayOfMonth(ServerTime::Instance->serverTime - 24h));
                Record().SetDailyBonusConsecutiveDaysCount(1);
            });
            DailyBonusManager::Instance->ShowDailyBonus();
        },
        [this] { Collect(); }, [] { return Record().DailyBonusConsecutiveDaysCount() == 2; });
}

TEST_F(DailyBonus, ThePlayTrackOpensABoxAtEachQuarter) {
    DailyBonusManager& bonus = *DailyBonusManager::Instance;
    std::vector<int> playsWithABox;
    for (int play = 1; play <= 30; ++play) {
        const int boxes = Record().DailyBonusNormalBoxesRewared();
        bonus.AddShowNormalDay();
        bonus.CheckForReaward();
        if (Record().DailyBonusNormalBoxesRewared() > boxes) playsWithABox.push_back(play);
    }
    // The quarters of 30 plays are 7.5, 15, 22.5 and 30, and a box opens at the first whole play
    // that reaches each.
    EXPECT_EQ(playsWithABox, (std::vector{8, 15, 23, 30}));
    bonus.CalculateDailyBonusStatus();
    EXPECT_EQ(Record().DailyBonusNormalPlayCount(), 0);
}

TEST_F(DailyBonus, TheWeeklyCalendarPaysTheNextCard) {
    // The clock is not moved between the two rounds; the second showing simply goes on to the next
    // card.
    for (const int coins : {5, 10}) {
        const Goods before = Owned();
        PopupManager::Instance->Show("dailyReward");
        Click("DailyReward::Ok");
        EXPECT_EQ(GainedSince(before), Goods{coins});
        game->Wait(1);
    }
}

}  // namespace

}  // namespace Corvella::Scripts
