/*
 * Starts two ad networks after consent, and forwards the calls for the primary one to a controller
 * per format. OnStart asks for consent and also begins a delayed recheck; either path can reach
 * InitializePrimaryAds. The network's callback then loads the first ads.
 */
#include "economy/ads/primary_ads_controller.h"

#include "economy/ads/ads_manager.h"
#include "economy/ads/fallback_ads_controller.h"
#include "economy/ads/primary_ad_controllers.h"
#include "economy/ads/primary_ads_consent_controller.h"
#include "economy/callback.h"
#include "engine/application.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void PrimaryAdsController::Describe(Type<PrimaryAdsController>& type) {
    type.Field("isFallbackAdsAvailableInside", &PrimaryAdsController::isFallbackAdsAvailableInside);
}

void PrimaryAdsController::OnCreate() {
    // Fetched at creation because OnStart already calls the consent controller.
    _consentController = object().Get<PrimaryAdsConsentController>();
    _interstitialAdsController = object().Get<InterstitialAdController>();
    _RewardedAdsController = object().Get<RewardedAdController>();
}

void PrimaryAdsController::InitializePrimaryAdsConsent() {
    Log::Info("Asking for consent to advertisements.");
    _consentController->GatherConsent();
    StartRoutine(RecheckCanRequestAfterSomeDelayAgain());
}

Routine PrimaryAdsController::RecheckCanRequestAfterSomeDelayAgain() {
    // Covers the case where the consent callbacks did not start the ads, for example after an
    // update error, although the status allows them.
    co_await Seconds(10);
    _consentController->LogStatus();
    if (_consentController->CanRequestAds()) InitializePrimaryAds();
}

void PrimaryAdsController::InitializePrimaryAds() {
    if (_isInitialized) return Log::Info("The primary ad network is already initialised.");
    Services().primaryAds->Initialize(Callback(this, &PrimaryAdsController::OnInitialized));
    // Does not wait for the primary network's answer, so the fallback gets its start even if no
    // adapter becomes ready.
    InitializeFallbackAds();
}

void PrimaryAdsController::OnInitialized(const platform::PrimaryAds::Status& status) {
    // Without a status nothing is loaded and `_isInitialized` is left alone, so a later
    // InitializePrimaryAds can try again.
    if (!status) return;
    for (const auto& [name, ready] : *status) {
        Log::Info("Adapter {} is {}", name, ready ? "Ready" : "NotReady");
        // One ready adapter is enough. With NotReady first and Ready second, the loop skips the
        // first, loads both formats at the second and returns, so further adapters neither repeat
        // the loads nor get logged.
        if (!ready) continue;
        Log::Info("The primary ad network is initialised.");
        _isInitialized = true;
        LoadIntertitialPrimaryAd();
        LoadRewardedPrimaryAd();
        return;
    }
}

void PrimaryAdsController::InitializeFallbackAds() {
    // Keeps repeated calls of InitializePrimaryAds from starting the fallback twice.
    if (isFallbackAdsInitializedAlready || !isFallbackAdsAvailableInside) return;
    const bool consent = _consentController->Status() != platform::ConsentStatus::Obtained;
    object().Get<FallbackAdsController>()->InitializeFallbackAds(consent);
    isFallbackAdsInitializedAlready = true;
}

void PrimaryAdsController::LoadIntertitialPrimaryAd() { _interstitialAdsController->LoadInterstitialAd(); }
bool PrimaryAdsController::IsInterstitialPrimaryAdLoaded() const {
    return _interstitialAdsController->isInterstitialAdLoaded();
}
void PrimaryAdsController::ShowIntertitialPrimaryAd() { _interstitialAdsController->ShowInterstitialAd(); }

void PrimaryAdsController::LoadRewardedPrimaryAd() { _RewardedAdsController->LoadRewardedAd(); }
bool PrimaryAdsController::IsRewardedPrimaryAdLoaded() const { return _RewardedAdsController->isRewardedAdLoaded(); }
void PrimaryAdsController::ShowRewardedPrimaryAd() { _RewardedAdsController->ShowRewardedAd(); }
void PrimaryAdsController::RedeemRewardOnWatchVideo() { object().Get<AdsManager>()->RedeemWatchVideoReward(); }

}  // namespace Corvella::Scripts
