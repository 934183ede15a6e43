/*
 * Plays rewarded videos and interstitials against two simulated ad networks and checks what the
 * player is paid. The Videos tests run once per network; the primary is stalled to make the
 * fallback take over. Network and consent answers are set in the hook passed to OpenMap or
 * StartLevel, so they apply before the ads begin to load. Rewards are measured as the difference
 * from the goods owned beforehand, and each network counts its own loads and shows.
 */
#include "economy/ads/ads_manager.h"
#include "economy/global_manager.h"
#include "tests/support/economy_test.h"

namespace Corvella::Scripts {
namespace {

using platform::ConsentStatus;

constexpr const char* kFreeCoins = "WatchVideoOnMapController::WatchVideoButtonPressed";

enum class Network { Primary, Fallback };

class Videos : public EconomyTest, public testing::WithParamInterface<Network> {
protected:
    // A stalled primary never finishes loading, which leaves the fallback as the one able to show
    // a video. The second gives the chosen network time to load.
    void StartNetwork() {
        if (GetParam() == Network::Fallback) Outside().primaryAds.loading = Answer::Stall;
        game->Wait(1);
    }

    int Shown() { return GetParam() == Network::Primary ? Outside().primaryAds.shows : Outside().fallbackAds.shows; }
};

// The network's name becomes part of the test name, so a failure tells which one was in use.
INSTANTIATE_TEST_SUITE_P(Ads, Videos, testing::Values(Network::Primary, Network::Fallback),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

TEST_P(Videos, TheMapPaysForThreeAndTheLifeShopForOne) {
    OpenMap([this] {
        // Two hearts leave room for the one that the life shop's video pays.
        Record().SetHearts(2);
        StartNetwork();
    });
    const Goods before = Owned();
    for (int i = 0; i < 3; ++i) {
        Click(kFreeCoins);
        WatchVideo();
        game->Wait(4);
    }
    // The map offers three videos, so a fourth must not be clickable.
    EXPECT_FALSE(CanClick(kFreeCoins));

    Click("HudController::HeartPlusButtonClicked");
    Click("LifeShop::WatchVideoButtonClicked");
    WatchVideo();
    // Redeeming again without another video must pay nothing. The total stays at three times 5
    // from the map plus one heart.
    AdsManager::Instance->RedeemWatchVideoReward();
    EXPECT_EQ(GainedSince(before), (Goods{15, 1}));
    EXPECT_EQ(Shown(), 4);
}

TEST_P(Videos, ALevelPaysMovesAndThenDoubleCoins) {
    StartLevel(12, R"({"moves": 1, "targets": [{"kind": "Colors", "count": [2]}],
                      "rows": ["rrbbg", "bbggb", "ggbbg", "bbggb", "ggbbg"]})",
               [this] { StartNetwork(); });
    const int coins = Record().Coins();
    // The only move is spent without meeting the target, which brings up the out of moves popup.
    // Its video adds five moves to the zero left.
    TapCell(2, 0);
    Click("OutOfMoves::WatchVideoButtonClicked");
    WatchVideo();
    WaitForState(GameState::Playing);
    EXPECT_EQ(Now().moves, 5);

    // The board must come to rest before the next tap, which wins the level.
    Settle();
    TapCell(0, 0);
    WaitFor([this] { return CanClick("MenuComplete::AdButtonClicked"); });
    const int reward = Record().isLastMatchWon_GemsAmount();
    Click("MenuComplete::AdButtonClicked");
    WatchVideo();
    game->Wait(2);
    // The video doubles the pending reward of the win; the coins owned are still unchanged at this
    // point.
    EXPECT_EQ(Record().isLastMatchWon_GemsAmount(), 2 * reward);
    EXPECT_EQ(Record().Coins(), coins);
    EXPECT_EQ(Shown(), 3) << "two videos, and the interstitial after the win";
}

TEST_P(Videos, OnlyTheFallbackPaysForASkippedOne) {
    OpenMap([this] { StartNetwork(); });
    const Goods before = Owned();
    Click(kFreeCoins);
    Click("Skip");
    game->Wait(4);
    // Closing the video early pays the usual 5 on the fallback and nothing on the primary.
    EXPECT_EQ(GainedSince(before), Goods{GetParam() == Network::Fallback ? 5 : 0});
}

using Ads = EconomyTest;

TEST_F(Ads, WaitForConsentAndPassItToTheFallback) {
    OpenMap();
    EXPECT_EQ(Outside().fallbackAds.metadata["gdpr.consent"], "true");

    // When consent is required, no network may start before the form is answered.
    OpenMap([this] { Outside().consent.statusOnUpdate = ConsentStatus::Required; });
    EXPECT_EQ(Outside().primaryAds.initializations, 0);
    Click("Accept");
    game->Wait(11);
    EXPECT_EQ(Outside().primaryAds.initializations, 1);
    EXPECT_EQ(Outside().fallbackAds.metadata["gdpr.consent"], "false");

    OpenMap([this] {
        Outside().consent.statusOnUpdate = ConsentStatus::Required;
        // A form that fails to show counts as no answer, so neither network starts even after the
        // same eleven seconds.
        Outside().consent.form = Answer::Fail;
    });
    game->Wait(11);
    EXPECT_EQ(Outside().primaryAds.initializations + Outside().fallbackAds.initializations, 0);
}

TEST_F(Ads, FailedLoadsAreRetriedOnlySoOften) {
    // Ten frames per second keep the 400 seconds below to 4000 frames.
    configure = [](DriverOptions& options) { options.fps = 10; };
    OpenMap([this] { Outside().primaryAds.loading = Outside().fallbackAds.loading = Answer::Fail; });
    game->Wait(400);
    // The counts are exact, so loading must have stopped by itself within the wait: at 22 tries on
    // the primary and 14 on the fallback.
    EXPECT_EQ(Outside().primaryAds.loads, 2 * 11);
    EXPECT_EQ(Outside().fallbackAds.loads, 2 * 7);
    EXPECT_FALSE(CanClick(kFreeCoins));

    Outside().fallbackAds.loading = Answer::Succeed;
    // Although the retries are used up, asking for an interstitial must set off loading again.
    // Within a second one is counted as shown and another is ready.
    AdsManager::Instance->ShowInterstitialScreenAd();
    game->Wait(1);
    EXPECT_EQ(Record().AdvertisementShownCount(), 1);
    EXPECT_TRUE(AdsManager::Instance->IsInterstitialAdLoaded());
}

TEST_F(Ads, InterstitialsFollowTheWinsOfLevelsThreeAndFiveAndAllLaterOnes) {
    OpenMap();
    std::vector<int> wins;
    for (int won = 1; won <= 8; ++won) {
        // The save holds the next level to play, so a win of level 3 is stored as 4. Wins of
        // levels 1, 2 and 4 must give no ad.
        Record().SetMatchLevelNum(won + 1);
        if (AdsManager::Instance->isApplicableToShowResultScreenAds()) wins.push_back(won);
    }
    EXPECT_EQ(wins, (std::vector{3, 5, 6, 7, 8}));
}

}  // namespace

}  // namespace Corvella::Scripts
