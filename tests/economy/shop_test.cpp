#include "app/stand_ins/stand_in_store.h"
#include "core/popups/popup_manager.h"
#include "core/preferences.h"
#include "core/time/timer_manager.h"
#include "economy/shop/purchase_manager.h"
#include "tests/support/economy_test.h"

namespace Corvella::Scripts {
namespace {

class Shop : public EconomyTest {
protected:
    Goods Buy(std::string_view button, std::string_view answer = "Accept") {
        const Goods before = Owned();
        Click(button);
        Click(answer);
        // The goods are counted after half a second, so a purchase has to deliver without waiting
        // for its popup to be closed.
        game->Wait(0.5);
        return GainedSince(before);
    }
};

TEST_F(Shop, EachProductDeliversExactlyItsGoods) {
    // Cards 1 to 6 are bundles, and cards 7 to 12 sell the same amounts of coins alone. The row
    // for a card is its number less one.
    const Goods cards[] = {
        {100, 3, 1, 1, 1},
        {500, 3, 2, 2, 2, 2},
        {1100, 3, 3, 3, 2, 2, 1, 1},
        {2300, 3, 5, 5, 5, 2, 2, 2, 2},
        {4750, 3, 6, 6, 6, 4, 4, 4, 4},
        {10000, 5, 12, 12, 12, 10, 10, 10, 10},
        {100},
        {500},
        {1100},
        {2300},
        {4750},
        {10000},
    };
    OpenMap();
    OpenPage(4);
    for (int card = 1; card <= 12; ++card) {
        EXPECT_EQ(Buy(fmt::format("Card{}/Buy", card)), cards[card - 1]) << card;
        Click("PurchaseSuccessful/Panel/Ok");
    }
    PopupManager::Instance->Show("StarterPack");
    EXPECT_EQ(Buy("StarterPack::BuyButtonClicked"), (Goods{500, 1, 1, 1, 1}));
    EXPECT_FALSE(IsOpen("StarterPack"));
    EXPECT_EQ(Record().isStarterPackPurchased(), 1);
    // Twelve cards and the starter pack.
    EXPECT_EQ(Record().RealPurchasesCount(), 13);
    EXPECT_TRUE(Outside().store.Unconfirmed().empty());
}

TEST_F(Shop, ADeclinedOrFailedPurchaseDeliversNothing) {
    OpenMap();
    const Goods before = Owned();
    Click("HudController::CoinPlusButtonClicked");
    Buy("Card4/Buy", "Decline");
    Outside().store.buying = Answer::Fail;
    // Clicked directly and not through Buy, because a store that fails at once shows no question
    // to answer.
    Click("Card4/Buy");
    game->Wait(1);
    EXPECT_EQ(Owned(), before);
    EXPECT_EQ(Record().RealPurchasesCount(), 0);
    EXPECT_TRUE(IsOpen("coins_shop"));
}

TEST_F(Shop, APurchaseCutOffByACrashIsDeliveredOnceAfterTheTitleScreen) {
    OpenMap();
    const Goods before = Owned();
    // Charges in the store alone, as if the game had died before it heard of the purchase.
    Outside().store.Charge("com.hollivar.store.gem.jewel");

    Launch();
    WaitFor([this] { return CanClick("SplashHomeManager::PlayButtonClicked"); });
    // The title screen must leave the purchase waiting; it is delivered only on the way to the
    // map.
    EXPECT_EQ(Outside().store.Unconfirmed().size(), 1u);
    Click("SplashHomeManager::PlayButtonClicked");
    WaitFor([] { return IsOpen("PurchaseSuccessful"); });
    ReopenMap();
    EXPECT_EQ(GainedSince(before), Goods{500});
}

TEST_F(Shop, APurchaseLeftUnconfirmedInThePreferencesByEarlierVersionsIsTakenOverAndDeliveredOnce) {
    OpenMap();
    const Goods before = Owned();
    // An entry is a transaction number, a space, the product and a closing space. The counter of 7
    // has to carry over too, so that later purchases get new numbers.
    Prefs().SetString("StandInStoreUnconfirmed", "7 com.hollivar.store.gem.jewel ");
    Prefs().SetInt("StandInStoreTransactions", 7);
    // The first start moves the entry to the ledger and delivers it; the second finds nothing left
    // to deliver.
    for (int start = 0; start < 2; ++start) {
        ReopenMap();
        EXPECT_EQ(GainedSince(before), Goods{500});
        EXPECT_EQ(Outside().store.Charged(), 7);
        EXPECT_TRUE(Outside().store.Unconfirmed().empty());
        EXPECT_FALSE(Prefs().HasKey("StandInStoreUnconfirmed"));
        EXPECT_FALSE(Prefs().HasKey("StandInStoreTransactions"));
    }
    EXPECT_TRUE(platform::Files(folder.Path()).Exists(StandInStore::kLedgerFile));
}

TEST_F(Shop, InitialisationIsRetriedSixTimesWithGrowingDelays) {
    OpenMap([this] { Outside().store.initialization = Answer::Fail; });
    // One try and its first repeat are over when the map is open. Waits of 10, 20, 30, 40 and 50
    // seconds bring one more each, up to 7, and the last 60 seconds bring none.
    for (const int attempts : {2, 3, 4, 5, 6, 7}) {
        EXPECT_EQ(Outside().store.initializations, attempts);
        game->Wait(10 * (attempts - 1));
    }
    EXPECT_EQ(Outside().store.initializations, 7);
    // A price is shown even though the store never answered.
    EXPECT_EQ(PurchaseManager::instance->GetPackPrice(12), "$ 79.99");
}

TEST_F(Shop, CardsShowTheStoresPricesAndDoNotSellWhatItLacks) {
    // The only product listed has a price but is marked as not for sale, so the card shows the
    // price and its button leads to no question.
    OpenMap([this] { Outside().store.catalogue = {{"com.hollivar.store.gem.saver", "1,09 EUR", false}}; });
    Click("HudController::CoinPlusButtonClicked");
    Click("Card7/Buy");
    game->Wait(1);
    EXPECT_TRUE(Shows("1,09 EUR"));
    EXPECT_FALSE(CanClick("Accept"));
}

TEST_F(Shop, AnOfferIconLastsAsLongAsItsCountdown) {
    OpenMap();
    // With no offer set, a running countdown alone must not bring up the icon. The countdown is
    // still running after one second and over after two minutes.
    for (const OFFER_PACKS pack : {OFFER_PACKS::NONE, OFFER_PACKS::STARTER}) {
        Record().SetCurrentlyRunningPrimaryOfferPack(pack);
        TimerManager::Instance->StartTimer(GAME_TIMERS::PRIMARY_OFFER_TIMER, 1, false);
        game->Wait(1);
        EXPECT_EQ(CanClick("StarterOffer"), pack == OFFER_PACKS::STARTER);
        StayAway(std::chrono::minutes(2));
        EXPECT_FALSE(CanClick("StarterOffer"));
        EXPECT_EQ(Record().CurrentlyRunningPrimaryOfferPack(), OFFER_PACKS::NONE);
    }
}

TEST_F(Shop, TheStoreTellsOfEveryPurchaseLeftUnconfirmedThoughItsListenerConfirmsEachAtOnce) {
    Launch("");  // For the game that its answers wait for.
    // A folder and a switchboard of its own keep this store apart from the one the running game
    // uses.
    TempFolder ledgers;
    platform::Files files(ledgers.Path());
    files.Write(StandInStore::kLedgerFile, R"({"charged": 2, "unconfirmed": [
        {"transaction": "a", "productId": "gems1"}, {"transaction": "b", "productId": "gems2"}]})");
    platform::Preferences preferences(files);
    Switchboard switchboard;
    const auto clock = [] { return platform::UtcTime{}; };
    StandInStore store(switchboard, files, preferences, clock);
    std::vector<std::string> told;
    store.Initialize({}, {.initialized = [] {},
                          .initializeFailed = [](const std::string&) {},
                          .purchased =
                              [&](const platform::Purchase& purchase) {
                                  told.push_back(purchase.transaction);
                                  // Confirming takes the purchase off the list while the store is
                                  // still going through it. The second purchase must be told of
                                  // all the same.
                                  store.Confirm(purchase);
                              },
                          .purchaseFailed = [](const std::string&, const std::string&) {}});
    // The store's answers are queued, and nothing is told before this call.
    switchboard.Deliver();
    EXPECT_EQ(told, (std::vector<std::string>{"a", "b"}));
    // A new store on the same files reads the ledger back, so the confirmations were written and
    // not just remembered.
    EXPECT_TRUE(StandInStore(switchboard, files, preferences, clock).Unconfirmed().empty());
}

}  // namespace

}  // namespace Corvella::Scripts
