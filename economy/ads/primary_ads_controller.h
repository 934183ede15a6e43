/*
 * Declares the component that stands between the game and the ad controllers, holding a reference
 * to the consent controller and one to each format's controller. Starting it begins the consent
 * request.
 */
#pragma once

#include "core/prelude.h"
#include "platform/primary_ads.h"

namespace Corvella::Scripts {

// Forward declarations are enough for the Ref members below; the source file includes the full
// types before it calls them.
class InterstitialAdController;
class PrimaryAdsConsentController;
class RewardedAdController;

/// Starts both ad networks when consent allows it, and stands for the primary one.
class PrimaryAdsController : public Component {
public:
    static void Describe(Type<PrimaryAdsController>& type);

    void InitializePrimaryAdsConsent();
    Routine RecheckCanRequestAfterSomeDelayAgain();
    void InitializePrimaryAds();
    void InitializeFallbackAds();

    void LoadIntertitialPrimaryAd();
    bool IsInterstitialPrimaryAdLoaded() const;
    void ShowIntertitialPrimaryAd();

    void LoadRewardedPrimaryAd();
    bool IsRewardedPrimaryAdLoaded() const;
    void ShowRewardedPrimaryAd();
    void RedeemRewardOnWatchVideo();

    void OnCreate() override;
    void OnStart() override { InitializePrimaryAdsConsent(); }

    // When false, InitializeFallbackAds returns without touching the fallback controller.
    bool isFallbackAdsAvailableInside = true;

private:
    void OnInitialized(const platform::PrimaryAds::Status& status);

    bool _isInitialized = false;
    bool isFallbackAdsInitializedAlready = false;
    // These three are filled by OnCreate from components on the same object, which must therefore
    // carry all of them.
    Ref<PrimaryAdsConsentController> _consentController;
    Ref<InterstitialAdController> _interstitialAdsController;
    Ref<RewardedAdController> _RewardedAdsController;
};

}  // namespace Corvella::Scripts
