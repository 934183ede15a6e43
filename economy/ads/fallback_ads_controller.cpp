/*
 * Runs the fallback ad network: it starts the network, keeps an interstitial and a rewarded
 * placement loaded, and turns the network's reports into state changes. Initialization must
 * succeed before anything loads; its callback then requests both placements. A placement becomes
 * ready on a load report, is used up by showing, and is requested again once the show has started.
 * A completed rewarded video is handed to `PrimaryAdsController`, so both networks share one
 * reward path.
 */
#include "economy/ads/fallback_ads_controller.h"

#include "core/settings/service_settings.h"
#include "economy/ads/primary_ads_controller.h"
#include "economy/callback.h"
#include "engine/application.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

using platform::FallbackAds;

namespace {

// Compared with the count of failures before the current one, so it allows six retries, not five.
constexpr int kLastRetriedFailure = 5;

FallbackAds& Network() { return *Services().fallbackAds; }

}  // namespace

void FallbackAdsController::Describe(Type<FallbackAdsController>& type) {
    type.Field("testMode", &FallbackAdsController::testMode);
}

void FallbackAdsController::InitializeFallbackAds(bool consent) {
    if (!Network().IsSupported()) return;
    // Consent is passed on before the network starts, so that it already applies during
    // initialization.
    SetGDPRConsentInFallbackAds(consent);
    Network().Initialize(ServiceSettings::Load().fallbackGameId, testMode,
                         {.initialized = Callback(this, &FallbackAdsController::OnInitialized),
                          .initializeFailed = [](const std::string& error) { DebugLog("Init Failed: " + error); },
                          .reported = Callback(this, &FallbackAdsController::OnReport)});
}

void FallbackAdsController::SetGDPRConsentInFallbackAds(bool consent) {
    Network().SetMetadata("gdpr", "consent", consent ? "true" : "false");
}

void FallbackAdsController::DebugLog(const std::string& line) {
    Log::Info("{}", line);
    OnDebugLog(line);
}

void FallbackAdsController::Load(const Placement& placement) {
    // Requests made before initialization are dropped, not queued; `OnInitialized` makes the first
    // ones that count.
    if (Network().IsInitialized()) Network().Load(placement.id);
}

void FallbackAdsController::Show(Placement& placement) {
    // With nothing loaded, the call requests an ad for a later attempt and shows none now.
    if (!placement.loaded) return Load(placement);
    // Cleared before the show, so a second call cannot use the same ad again. Only a show resets
    // the failure count; a successful load leaves it as it is.
    placement.loaded = false;
    placement.failedLoads = 0;
    Network().Show(placement.id);
}

void FallbackAdsController::OnInitialized() {
    DebugLog("Init Success");
    LoadFallbackInterstitialAd();
    LoadFallbackRewardedAd();
}

void FallbackAdsController::OnReport(const FallbackAds::Report& report) {
    const auto& [event, id, code, message] = report;
    // Any id other than the rewarded one is treated as the interstitial.
    Placement& placement = id == rewarded_.id ? rewarded_ : interstitial_;
    switch (event) {
        case FallbackAds::Event::Loaded:
            DebugLog("Load Success: " + id);
            placement.loaded = true;
            break;
        case FallbackAds::Event::LoadFailed:
            DebugLog(fmt::format("Load Failed: [{}:{}] {}", code, id, message));
            // The count is compared before it goes up: failures 1 to 6 compare as 0 to 5 and load
            // again at once, while the seventh compares as 6 and stops the chain.
            if (placement.failedLoads++ <= kLastRetriedFailure) Load(placement);
            break;
        case FallbackAds::Event::ShowStarted:
            DebugLog("Show Started: " + id);
            // Loads the next ad while this one plays, so that it can be ready by the next request.
            Load(placement);
            break;
        case FallbackAds::Event::ShowCompleted:
            DebugLog(fmt::format("Show Completed: [{}] {}", code, id));
            // Only the rewarded placement earns anything. The primary controller must sit on the
            // same object, as it is used without a check.
            if (&placement == &rewarded_) object().Get<PrimaryAdsController>()->RedeemRewardOnWatchVideo();
            break;
        case FallbackAds::Event::ShowClicked: DebugLog("Show Clicked: " + id); break;
        case FallbackAds::Event::ShowFailed: DebugLog(fmt::format("Show Failed: [{}:{}] {}", code, id, message)); break;
    }
}

}  // namespace Corvella::Scripts
