/*
 * Checks that rewards reach the record exactly once, whether they fly to their counters, wait in a
 * gift box or are cut off by a change of scene or a close. ExpectGifts states the totals after a
 * number of payments, starting from 200 coins, 500 stars, 3 hammers and 5 hearts. The tests named
 * Hud share the fixture and look at the buttons around the map.
 */
#include "core/popups/popup_manager.h"
#include "core/save/offers.h"
#include "core/settings/game_settings.h"
#include "economy/global_manager.h"
#include "economy/hud/hud_controller.h"
#include "economy/rewards/reward_gift_box_manager.h"
#include "economy/rewards/reward_item_controller.h"
#include "economy/rewards/reward_manager.h"
#include "home/tasks/todo_tasks_ui_controller.h"
#include "tests/support/journey_test.h"

namespace Corvella::Scripts {

namespace {

using enum CURRENCY_TYPE;

class Rewards : public JourneyTest {
protected:
    void SetUp() override {
        OpenMap(4);
        game->Wait(5);
    }

    static void ShowBox() {
        RewardGiftBoxManager::Instance->ShowGiftBoxReward(GIFTBOX_TYPE::BOX_STAGE2, kGifts, "For you");
    }

    void TapBoxAsEarlyAsItCanBe() {
        // Taps again at every check until the box's art is gone, so the first tap that can count
        // is used and many earlier ones are tried as well.
        WaitFor([this] {
            game->Tap({640, 400});
            return !RewardGiftBoxManager::Instance->GiftBoxArtRootObj->IsActive();
        });
    }

    void ExpectGifts(int times) {
        // Leaves time for everything in flight to land before the totals are read.
        game->Wait(10);
        EXPECT_EQ(Record().Coins(), 200 + 75 * times);
        EXPECT_EQ(Record().Stars(), 500 + 30 * times);
        EXPECT_EQ(Record().B_Hammer(), 3 + 2 * times);
        // Gift hearts go beyond the cap of five: one payment makes 8.
        EXPECT_EQ(Record().Hearts(), 5 + 3 * times);
        // An input blocker or popup that stayed behind would leave the player stuck, even with
        // correct totals.
        EXPECT_FALSE(RewardManager::Instance->InputBlockerPanelObj->IsActive());
        EXPECT_FALSE(PopupManager::Instance->isOutSidePopupOpened());
    }

    static inline const RewardList kGifts{{COINS, 75}, {STARS, 30}, {B_HAMMER, 2}, {HEARTS, 3}};
};

TEST_F(Rewards, OverlappingOnesAreEachCreditedOnceOnLanding) {
    for (const RewardItemDataModel& reward : kGifts) RewardManager::Instance->ShowRewardToPlayer(reward);
    game->Wait(0.5);
    // 75 coins and 30 stars fly as ten items each, while the 2 hammers and the 3 hearts take one
    // item each: 22 in all. Nothing has landed yet, so the coins are still 200.
    EXPECT_EQ(Scenes::FindComponents<RewardItemController>().size(), 10u + 10 + 1 + 1);
    EXPECT_EQ(Record().Coins(), 200);
    ExpectGifts(1);
}

TEST_F(Rewards, ThoseStillFlyingAreCreditedWhenTheSceneEnds) {
    RewardManager::Instance->ShowCollectionReward(kGifts);
    EXPECT_FALSE(CanClick("HudController::LevelButtonPressed"));
    // Some coins have landed and the rest are in the air. The change of scene must add just the
    // rest.
    WaitFor([] { return Record().Coins() > 200; });
    game->LoadScene("2_MAP");
    ExpectGifts(1);
}

TEST_F(Rewards, AnUnopenedBoxIsCreditedWhenTheGameIsClosed) {
    ShowBox();
    Relaunch("2_MAP");
    ExpectGifts(1);
}

TEST_F(Rewards, BoxesTakeTurnsAndLoseNothingToEarlyTaps) {
    ShowBox();
    ShowBox();
    TapBoxAsEarlyAsItCanBe();
    ExpectGifts(2);
}

TEST_F(Rewards, AnOpenBoxHoldsTheBackKeyWhateverElseCloses) {
    // Opening and closing another panel first checks that its closing does not take the back key
    // away from the box that comes later.
    TodoTasksUiController::Instance->SetTodoUiVisiblity(true);
    TodoTasksUiController::Instance->SetTodoUiVisiblity(false);
    ShowBox();
    game->Wait(3);
    PressBack();
    EXPECT_FALSE(PopupManager::Instance->IsAnyPopupOpen());
}

TEST_F(Rewards, AListWithNothingToFlyLeavesTheInputFree) {
    // Neither zero nor a negative amount may take anything from the player or leave the input
    // blocked.
    RewardManager::Instance->ShowCollectionReward({{COINS, 0}, {STARS, -1}});
    ExpectGifts(0);
}

// The number of flying items stops at ten, however many stars the task costs.
TEST_F(Rewards, ACostlyTaskSendsTenStars) { EXPECT_EQ(RewardItemDataModel(TASK_STARS, 400).ItemGenerationCount, 10); }

TEST_F(Rewards, PurchasesArriveAtOnceWhateverTheHeartCap) {
    GlobalManager::Instance->DeliverPurchasedShopItems(13);
    GlobalManager::Instance->DeliverPurchasedShopItems(3);
    GlobalManager::Instance->DeliverOfferPackItems(OFFER_PACKS::STARTER);
    // These totals are read before any time passes, so nothing may wait for an animation. The 1100
    // coins and 3 hearts are those of the third shop card, the 500 and 1 those of the starter
    // pack; the call with 13 adds to neither total.
    EXPECT_EQ(Record().Coins(), 200 + 1100 + 500);
    EXPECT_EQ(Record().Hearts(), 5 + 3 + 1);
    EXPECT_EQ((std::array{Record().B_PinWheel(), Record().B_Pot(), Record().B_Random()}), (std::array{6, 4, 3}));
    game->Wait(1);
    EXPECT_TRUE(Shows("Your purchase has arrived"));
}

using Hud = Rewards;

TEST_F(Hud, TheHeartButtonOpensTheShopOnlyBelowTheCap) {
    Click("HudController::HeartPlusButtonClicked");
    EXPECT_FALSE(PopupManager::Instance->IsAnyPopupOpen());
    HudController::Instance->HeartDecrementButton();
    Click("HudController::HeartPlusButtonClicked");
    EXPECT_TRUE(PopupManager::Instance->life_shop->IsActive());
}

TEST_F(Hud, TheCleanViewHidesAllButItsOwnButton) {
    // The first click hides the buttons and the second brings them back.
    for (const bool shown : {false, true}) {
        Click("HudController::ViewButtonClicked");
        game->Wait(1);
        for (const char* button : {"TopBar/Coins", "TaskButton", "LevelButton", "AreaButton"}) {
            EXPECT_EQ(CanClick(button), shown) << button;
        }
    }
}

TEST_F(Hud, PastTheLastLevelThePlayButtonSaysThatMoreIsComing) {
    const int last = GameSettings::Load().MatchLevelMax;
    Record().SetMatchLevelNum(last);
    Click("HudController::LevelButtonPressed");
    EXPECT_FALSE(PopupManager::Instance->ComingSoon->IsActive());
    // Closes what the play button opened for the last level, so that the second click reaches the
    // button.
    game->PressKey(Key::Back);
    Record().SetMatchLevelNum(last + 1);
    Click("HudController::LevelButtonPressed");
    EXPECT_TRUE(PopupManager::Instance->ComingSoon->IsActive());
}

}  // namespace

}  // namespace Corvella::Scripts
