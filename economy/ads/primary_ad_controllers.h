/*
 * Declares a base class that does the work of an ad's whole life, and two thin subclasses that fix
 * the format in their constructors. Load, IsLoaded and Show are protected in the base, so outside
 * callers use the methods named after the format.
 */
#pragma once

#include "core/prelude.h"
#include "platform/primary_ads.h"

namespace Corvella::Scripts {

/// Keeps one ad of the primary network ready: reloads it after a showing, and some time after a failure.
class PrimaryAdFormatController : public Component {
public:
    void OnUpdate() override;

    float WaitingTimeToRetryAdAgain = 30;

protected:
    explicit PrimaryAdFormatController(platform::AdFormat format) : format_(format) {}

    void Load();
    // Holding an ad is not enough: the ad itself must also report that it can be shown.
    bool IsLoaded() const { return ad_ && ad_->CanShow(); }
    void Show();

private:
    void OnAdLoaded(std::shared_ptr<platform::FullScreenAd> ad, const std::optional<std::string>& error);
    void OnAdEvent(platform::AdEvent event);
    void OnReward(const platform::AdReward& reward);
    void CountFailure();

    platform::AdFormat format_;
    std::shared_ptr<platform::FullScreenAd> ad_;
    // Time summed since the failure that started the wait, empty while no failure is waiting.
    std::optional<float> sinceFailure_;
    int failures_ = 0;
};

class InterstitialAdController : public PrimaryAdFormatController {
public:
    InterstitialAdController() : PrimaryAdFormatController(platform::AdFormat::Interstitial) {}

    void LoadInterstitialAd() { Load(); }
    bool isInterstitialAdLoaded() const { return IsLoaded(); }
    void ShowInterstitialAd() { Show(); }
};

class RewardedAdController : public PrimaryAdFormatController {
public:
    RewardedAdController() : PrimaryAdFormatController(platform::AdFormat::Rewarded) {}

    void LoadRewardedAd() { Load(); }
    bool isRewardedAdLoaded() const { return IsLoaded(); }
    void ShowRewardedAd() { Show(); }
};

}  // namespace Corvella::Scripts
