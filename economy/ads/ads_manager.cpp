/*
 * Chooses between two ad controllers on the same object, preferring the primary one when it has an
 * ad loaded. A rewarded video takes two steps: showing it records the placement in
 * `GlobalManager`, and the later redeem call reads that placement to pick the reward. The count of
 * interstitials shown is kept in the player's record.
 */
#include "economy/ads/ads_manager.h"

#include <utility>

#include "core/save/player_progress_data.h"
#include "core/singleton.h"
#include "economy/ads/fallback_ads_controller.h"
#include "economy/ads/primary_ads_controller.h"
#include "economy/global_manager.h"

namespace Corvella::Scripts {
namespace {

bool AreInterstitialsAllowed() { return Record().isNoAdvertisements() > 0; }

void Redeem(GlobalManager& global, RewardedVideoPlacement placement) {
    switch (placement) {
        case RewardedVideoPlacement::LIVES: return global.BuyLivesWatchVideoRedeemReward();
        case RewardedVideoPlacement::MAP_FREE_REWARD: return global.MapFreeWatchVideoRedeemReward();
        case RewardedVideoPlacement::RESULTSCREEN: return global.ResultScreenWatchVideoRedeemReward();
        case RewardedVideoPlacement::BUYMOVE: return global.BuyMovesWatchVideoRedeemReward();
        case RewardedVideoPlacement::NONE: return;
    }
}

}  // namespace

void AdsManager::OnCreate() {
    // A duplicate stops here and leaves its controllers unset; only the instance that claimed the
    // place goes on.
    if (!ClaimLastingInstance(Instance, *this)) return;
    primary_ = object().Get<PrimaryAdsController>();
    // Unlike the primary controller, this one is used without a check, so the object must carry
    // it.
    fallback_ = object().Get<FallbackAdsController>();
}

bool AdsManager::HasPrimaryInterstitial() const { return primary_ && primary_->IsInterstitialPrimaryAdLoaded(); }
bool AdsManager::HasPrimaryVideo() const { return primary_ && primary_->IsRewardedPrimaryAdLoaded(); }

bool AdsManager::IsInterstitialAdLoaded() const {
    return AreInterstitialsAllowed() && (HasPrimaryInterstitial() || fallback_->CheckFallbackInterstitialAdLoaded());
}

void AdsManager::ShowInterstitialScreenAd() {
    if (HasPrimaryInterstitial() && AreInterstitialsAllowed()) {
        primary_->ShowIntertitialPrimaryAd();
    } else {
        fallback_->ShowFallbackInterstitialAd();
    }
    IncrementAdvertisemntShowCount();
}

bool AdsManager::isApplicableToShowResultScreenAds() const {
    const int level = Record().MatchLevelNum();
    // Levels 1 to 3 and 5 show none, 4 and 6 do, and so does every level from 7 on.
    return level > 6 || (level >= 3 && level % 2 == 0);
}

bool AdsManager::IsRewardedAdAvailable() const {
    return HasPrimaryVideo() || fallback_->CheckFallbackRewardedAdLoaded();
}

void AdsManager::ShowRewardedAd(RewardedVideoPlacement placement) {
    // Recorded before the video starts, because the reward call carries no placement of its own.
    GlobalManager::Instance->RewardedVideoLocationCurrent = placement;
    // Asked again here rather than relying on an earlier `IsRewardedAdAvailable`, since the loaded
    // ad may have changed. With no primary video the call goes to the fallback, which requests a
    // load if it has nothing ready.
    HasPrimaryVideo() ? primary_->ShowRewardedPrimaryAd() : fallback_->ShowFallbackRewardedAd();
}

void AdsManager::ShowRewardedAdsDeleteLater() { ShowRewardedAd(RewardedVideoPlacement::RESULTSCREEN); }

void AdsManager::RedeemWatchVideoReward() {
    GlobalManager* global = GlobalManager::Instance;
    // The placement is cleared as it is read, so a second call for the same video finds `NONE` and
    // grants nothing.
    if (global) Redeem(*global, std::exchange(global->RewardedVideoLocationCurrent, RewardedVideoPlacement::NONE));
}

void AdsManager::IncrementAdvertisemntShowCount() {
    Record().SetAdvertisementShownCount(GetAdvertisementShownCount() + 1);
}

int AdsManager::GetAdvertisementShownCount() const { return Record().AdvertisementShownCount(); }

}  // namespace Corvella::Scripts
