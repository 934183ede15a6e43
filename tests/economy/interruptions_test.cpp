#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "economy/wheel/bonus_spin.h"
#include "home/map/map_manager.h"
#include "home/tasks/task_list.h"
#include "tests/support/economy_test.h"

namespace Corvella::Scripts {
namespace {

/// Whatever the disk does in the middle of something that changes both the save and the preferences, the next start
/// finds all of it done or none of it.
class Interrupted : public EconomyTest {
protected:
    void AcceptGiftBox() {
        WaitFor([] { return RewardGiftBoxManager::Instance->isGiftBoxTouchToAccept; });
        game->Wait(2);
        game->Tap({640, 360});
        game->Wait(5);
    }

    void SpinAndCollect() {
        Click("BonusSpinButton::OnClick");
        Click("BonusSpin::BuyStartSpin");
        WaitFor([] { return IsOpen("rewardPopup"); });
    }
};

TEST_F(Interrupted, APurchaseIsDeliveredOnceForEachChargeAndConfirmed) {
    ForEveryMishap(
        [this] {
            OpenMap();
            OpenPage(4);
        },
        [this] {
            Click("Card4/Buy");
            Click("Accept");
            WaitFor([] { return IsOpen("PurchaseSuccessful"); });
        },
        [this] {
            EXPECT_TRUE(Outside().store.Unconfirmed().empty());
            EXPECT_EQ(Record().RealPurchasesCount(), Outside().store.Charged());
            return Outside().store.Charged() == 1;
        });
}

TEST_F(Interrupted, APaidSpinPaysThePrizeItWasHeadingForOrCostsNothing) {
    ForEveryMishap(
        [this] {
            OpenMap();
            OpenPage(2);
            SpinAndCollect();
            Click("rewardPopup/Panel/Go");
            Click("mainMenu/Panel/Close");
            game->Wait(1);
        },
        [this] { SpinAndCollect(); },
        [] {
            EXPECT_FALSE(Prefs().HasKey(BonusSpin::kUnpaidKey));
            return Prefs().GetInt(BonusSpin::kSpinCountKey) == 2;
        });
}

TEST_F(Interrupted, TheWeeklyCalendarPaysItsDayOnce) {
    ForEveryMishap(
        [this] {
            OpenMap();
            PopupManager::Instance->Show("dailyReward");
        },
        [this] {
            Click("DailyReward::Ok");
            game->Wait(1);
        },
        [] { return !Prefs().GetString(Pref::kDateReward).empty(); });
}

TEST_F(Interrupted, TheShareRewardIsPaidOnce) {
    ForEveryMishap(
        [this] {
            OpenMap();
            OpenPage(5);
            Click("ShareGameIconController::ShareButtonClicked");
        },
        [this] {
            Click("ShareGame::ShareButtonClicked");
            // No picture, no sharing.
            if (game->WaitUntil([this] { return CanClick("Done"); }, 1)) Click("Done");
            game->Wait(4);
        },
        [] { return Record().GameShareCount() == 1; });
}

TEST_F(Interrupted, TheBoosterUnlockGiftIsGivenOnceOrOfferedAgain) {
    ForEveryMishap(
        [this] {
            OpenMap([] {
                Record().SetMatchLevelNum(14);
                Record().SetIsNoAdvertisements(0);
                Prefs().SetInt(Pref::kBonusUnlockLastLevel, 1);
            });
        },
        [this] {
            MapManager::Instance->ShowMapSequenceOnPlayButtonClick();
            Click("BoosterUnlockController::OkButtonClicked");
            game->Wait(3);
        },
        // A popup that is offered again has yet to give its gift.
        [] { return Prefs().GetInt(Pref::kBonusUnlockLastLevel) == 14 && !IsOpen("BoosterUnlock"); });
}

TEST_F(Interrupted, TheAreasHalfWayGiftIsGivenOnce) {
    ForEveryMishap(
        [this] {
            OpenMap();
            const int total = TaskList::Instance->GetTotalRequiredAreaStars(AREAS::LIVING_ROOM);
            Record().SetTotalStarsCompletedInArea(total / 2 + 1);
        },
        [this] {
            Click("HudController::TaskButtonPressed");
            AcceptGiftBox();
        },
        [] { return Record().TotalBoxesCollectedInArea() == 1; });
}

}  // namespace

}  // namespace Corvella::Scripts
