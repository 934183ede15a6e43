#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

class FallbackAdsController;
class PrimaryAdsController;
enum class RewardedVideoPlacement;

/// The one door to both ad networks: it picks the network, and routes a video's reward to whoever asked for it.
class AdsManager : public Component {
public:
    static inline Ref<AdsManager> Instance;

    /// Whether there is a manager, and it has a video to show.
    static bool CanOfferVideo() { return Instance && Instance->IsRewardedAdAvailable(); }

    bool IsInterstitialAdLoaded() const;
    void ShowInterstitialScreenAd();
    /// Whether the win that led to the current level is followed by an interstitial.
    bool isApplicableToShowResultScreenAds() const;

    bool IsRewardedAdAvailable() const;
    void ShowRewardedAd(RewardedVideoPlacement placement);
    void ShowRewardedAdsDeleteLater();
    void RedeemWatchVideoReward();

    void IncrementAdvertisemntShowCount();
    bool isAnyAdvertisementShownTillDate() const { return GetAdvertisementShownCount() > 0; }
    int GetAdvertisementShownCount() const;

    void OnCreate() override;

private:
    bool HasPrimaryInterstitial() const;
    bool HasPrimaryVideo() const;

    Ref<PrimaryAdsController> primary_;
    Ref<FallbackAdsController> fallback_;
};

}  // namespace Corvella::Scripts
