/*
 * Puts a single pair of Load and Show routines behind separate public methods for an interstitial
 * and a rewarded placement. Each placement carries its own id, loaded flag and failure count, so
 * trouble with one does not touch the state of the other. The Check methods just read the flag and
 * ask the network nothing.
 */
#pragma once

#include "core/prelude.h"
#include "platform/fallback_ads.h"

namespace Corvella::Scripts {

/// Keeps the fallback network's two placements loaded, and shows them.
class FallbackAdsController : public Component {
public:
    static void Describe(Type<FallbackAdsController>& type);
    static inline Event<const std::string&> OnDebugLog;

    void InitializeFallbackAds(bool consent);
    void SetGDPRConsentInFallbackAds(bool consent);
    void ToggleTestMode(bool on) { testMode = on; }
    static void DebugLog(const std::string& line);

    void LoadFallbackInterstitialAd() { Load(interstitial_); }
    bool CheckFallbackInterstitialAdLoaded() const { return interstitial_.loaded; }
    void ShowFallbackInterstitialAd() { Show(interstitial_); }

    void LoadFallbackRewardedAd() { Load(rewarded_); }
    bool CheckFallbackRewardedAdLoaded() const { return rewarded_.loaded; }
    void ShowFallbackRewardedAd() { Show(rewarded_); }

    bool testMode = false;

private:
    struct Placement {
        const char* id;
        bool loaded = false;
        int failedLoads = 0;  ///< Since it last showed an ad.
    };

    // Takes the placement as const, so asking for a load cannot itself change `loaded` or
    // `failedLoads`.
    static void Load(const Placement& placement);
    static void Show(Placement& placement);
    void OnInitialized();
    void OnReport(const platform::FallbackAds::Report& report);

    Placement interstitial_{platform::FallbackAds::INTERSTITIAL_VIDEO_PLACEMENT};
    Placement rewarded_{platform::FallbackAds::REWARDED_VIDEO_PLACEMENT};
};

}  // namespace Corvella::Scripts
