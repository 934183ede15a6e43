/*
 * Cuts the game off, or makes its disk fail, in the middle of flows that change both the save and
 * the preferences, and then checks what the next start finds. Most flows go through
 * ForEveryMishap, which gets a preparation, the action to disturb and a check that returns whether
 * the action took effect. The others break chosen files by hand, because they depend on which
 * write failed. Goods are compared with what was owned before, so a double payment shows up as
 * well as a lost one.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/save/save_file.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "economy/wheel/bonus_spin.h"
#include "home/map/map_manager.h"
#include "home/tasks/task_list.h"
#include "tests/support/economy_test.h"
#include "tests/support/failing_disk.h"

namespace Corvella::Scripts {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;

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

    /// Opens the map on a disk that can be made to fail later, at this page of the home menu.
    FailingDisk& OpenPageOnFailingDisk(int page) {
        // The disk works while the map and the page open, so that a failure set later hits just
        // the flow under test.
        return OnFailingDisk([this, page] {
            OpenMap();
            OpenPage(page);
        });
    }

    void BuyTheVipPack() {
        Click("Card4/Buy");
        Click("Accept");
        WaitFor([] { return IsOpen("PurchaseSuccessful"); });
    }

    /// Every write of the game's own files fails, and those of the store's ledger, which lives elsewhere, do not.
    static void BreakTheGamesWrites(FailingDisk& disk) {
        for (const char* file : {kSaveFileName, "Preferences.json"}) disk.Break(FailingDisk::Operation::Rename, file);
    }

    void BreakTheCopyOfTheSave() {
        // This edits the file on the disk directly, so no game may be running that could write the
        // preferences over it.
        platform::Files files(folder.Path());
        Json preferences = Json::parse(files.Read("Preferences.json"));
        // Without a pending copy there would be nothing to damage, and the test would pass through
        // the ordinary start instead.
        ASSERT_TRUE(preferences.contains("PendingSave"));
        preferences["PendingSave"] = "not a record";
        files.Write("Preferences.json", preferences.dump());
    }

    // The same goods as the fourth card in the shop tests: 2300 coins, 3 hearts, then the
    // boosters.
    static constexpr Goods kVipPack{2300, 3, 5, 5, 5, 2, 2, 2, 2};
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
            // Holds for both outcomes: no charge and no purchase counted, or one of each. A charge
            // without a delivery breaks it, and so does a second delivery.
            EXPECT_EQ(Record().RealPurchasesCount(), Outside().store.Charged());
            return Outside().store.Charged() == 1;
        });
}

TEST_F(Interrupted, APurchaseMadeWhileNoWriteSucceedsIsDeliveredOnceAtALaterStart) {
    for (const bool isKilled : {false, true}) {
        SCOPED_TRACE(isKilled ? "killed" : "closed");
        // Each round starts from nothing, or the pack bought in the first would count in the
        // second.
        Forget();
        FailingDisk& disk = OpenPageOnFailingDisk(4);
        const Goods before = Owned();
        BreakTheGamesWrites(disk);
        BuyTheVipPack();
        game->Wait(3);
        // The goods are not on the disk yet, so the purchase must stay unconfirmed. That is what
        // lets the store offer it again at the next start.
        EXPECT_EQ(Outside().store.Unconfirmed().size(), 1u);
        if (!isKilled) {
            // Only a proper close gets to report the failed write. In the killed round the next
            // launch simply replaces the running game.
            game->Quit();
            ExpectError("The save and the preferences: Cannot write");
        }
        ForgiveDiskFailures();
        // The first start delivers the purchase; the second shows that it is not delivered again.
        for (int start = 0; start < 2; ++start) {
            Launch("2_MAP");
            game->Wait(1);
            EXPECT_EQ(GainedSince(before), kVipPack);
            EXPECT_EQ(Record().RealPurchasesCount(), 1);
            EXPECT_TRUE(Outside().store.Unconfirmed().empty());
        }
    }
}

TEST_F(Interrupted, ALedgerThatTheDiskDoesNotTakeIsTriedOnceASecondAndCostsNoLaterPurchase) {
    FailingDisk& disk = OpenPageOnFailingDisk(4);
    const Goods before = Owned();
    // Only the ledger fails here. The save and the preferences are written, so the goods arrive
    // and the purchase is confirmed in memory.
    disk.Break(FailingDisk::Operation::Rename, StandInStore::kLedgerFile);
    BuyTheVipPack();
    game->Wait(10);
    // One at the charge and one at the confirmation, then one a second.
    EXPECT_THAT(disk.Attempts(FailingDisk::Operation::Rename, StandInStore::kLedgerFile), AllOf(Ge(11), Le(13)));
    EXPECT_EQ(GainedSince(before), kVipPack);
    EXPECT_TRUE(Outside().store.Unconfirmed().empty());

    game->Quit();
    ExpectError("The store's ledger: Cannot write");
    Launch("2_MAP");  // On a sound disk, with no ledger: the store has forgotten the purchase.
    game->Wait(1);
    EXPECT_EQ(Outside().store.Charged(), 0);
    OpenPage(4);
    // The store counts from zero again, so this purchase must not be mistaken for the delivered
    // one and dropped. The player ends up with two packs, 4600 coins among them.
    BuyTheVipPack();
    game->Wait(1);
    Goods twice;
    std::ranges::transform(kVipPack, twice.begin(), [](int count) { return 2 * count; });
    EXPECT_EQ(GainedSince(before), twice);
    EXPECT_EQ(Record().RealPurchasesCount(), 2);
    EXPECT_TRUE(Outside().store.Unconfirmed().empty());
}

TEST_F(Interrupted, AProperCloseWritesTheLedgerThatWaitsForTheDisk) {
    FailingDisk& disk = OpenPageOnFailingDisk(4);
    disk.Break(FailingDisk::Operation::Rename, StandInStore::kLedgerFile);
    BuyTheVipPack();
    // A count of 0 lifts the failure. No time passes before the game closes, so the close itself
    // has to write what is waiting.
    disk.Break(FailingDisk::Operation::Rename, StandInStore::kLedgerFile, 0);
    ReopenMap();
    EXPECT_EQ(Outside().store.Charged(), 1);
}

TEST_F(Interrupted, WhatTheCloseSettlesAfterTheSaveHadItsLastTurnIsReportedWhenTheDiskWillNotTakeIt) {
    FailingDisk& disk = OnFailingDisk([this] { OpenMap(); });
    // A gift that is still owed when the game closes, and credited as it closes.
    RewardGiftBoxManager::Instance->ShowGiftBoxReward(GIFTBOX_TYPE::BOX_STAGE2, {{CURRENCY_TYPE::COINS, 75}}, "");
    game->Wait(1);
    // Everything up to here must be on the disk, so that the error below can only come from the
    // gift credited during the close.
    ASSERT_TRUE(Record().IsWritten());
    BreakTheGamesWrites(disk);
    game->Quit();
    ExpectError("The save and the preferences: Cannot write");
    ForgiveDiskFailures();
}

TEST_F(Interrupted, AnUnreadableCopyOfTheSaveTakesTheChangesThatCameWithItAlong) {
    struct Case {
        std::string_view name;
        int page;
        std::function<void()> flow;
        std::function<void(const Goods& gained)> expect;
    };
    const Case kCases[]{
        {"purchase", 4, [this] { BuyTheVipPack(); },
         [this](const Goods& gained) {
             // Its delivery note went with its goods, so the store handed it back.
             EXPECT_EQ(gained, kVipPack);
             // Deliveries are listed with spaces between them, so a list that is not empty and has
             // no space holds exactly one.
             EXPECT_THAT(Prefs().GetString("DeliveredPurchases"), AllOf(Not(IsEmpty()), Not(HasSubstr(" "))))
                 << "one delivery";
             EXPECT_TRUE(Outside().store.Unconfirmed().empty());
         }},
        {"spin", 2, [this] { SpinAndCollect(); },
         [](const Goods& gained) {
             // The spin is undone as a whole: no prize, no spin counted and no unpaid prize left
             // behind. Keeping the count alone would cost the player a spin.
             EXPECT_EQ(gained, Goods{});
             EXPECT_EQ(Prefs().GetInt(BonusSpin::kSpinCountKey), 0);
             EXPECT_FALSE(Prefs().HasKey(BonusSpin::kUnpaidKey));
         }},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.name);
        Forget();
        FailingDisk& disk = OpenPageOnFailingDisk(each.page);
        const Goods before = Owned();
        // Only the save's own file fails. The preferences still get through and carry a copy of
        // the save, which is the copy damaged further down.
        disk.Break(FailingDisk::Operation::Rename, kSaveFileName);
        each.flow();
        game->Wait(1);
        ForgiveDiskFailures();
        game.reset();  // As by a crash.
        // The order matters: the crash ends the game without a last write, then the copy is
        // damaged, and only then does the next start read it.
        BreakTheCopyOfTheSave();
        Launch("2_MAP");
        game->Wait(1);
        ExpectError("copy in the preferences");
        each.expect(GainedSince(before));
    }
}

TEST_F(Interrupted, APaidSpinPaysThePrizeItWasHeadingForOrCostsNothing) {
    ForEveryMishap(
        [this] {
            OpenMap();
            OpenPage(2);
            // The first spin of the day is free, so it is used up here. The spin under test is
            // then the second one, which costs coins and brings the count to 2.
            SpinAndCollect();
            Click("rewardPopup/Panel/Go");
            Click("mainMenu/Panel/Close");
            game->Wait(1);
        },
        [this] { SpinAndCollect(); },
        [] {
            // No unpaid prize may remain in either outcome: it was paid at the next start, or the
            // spin never took place.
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
                // Level 14 against a last unlock at level 1 is what makes the play button bring up
                // the unlock popup.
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
            // One more than half is past the middle for odd and even totals alike: 6 of 10, and 6
            // of 11.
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
