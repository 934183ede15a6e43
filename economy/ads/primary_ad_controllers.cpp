/*
 * Runs the load, show and retry cycle of one full-screen ad, with the format choosing the log
 * words and the ad unit id. A load ends in OnAdLoaded, which either keeps the ad or starts the
 * retry clock; OnUpdate advances that clock and loads again when it runs out. Closing a shown ad
 * loads the next one at once. A reward is passed on to the PrimaryAdsController of the same
 * object.
 */
#include "economy/ads/primary_ad_controllers.h"

#include "core/settings/service_settings.h"
#include "economy/ads/primary_ads_controller.h"
#include "economy/callback.h"
#include "engine/application.h"
#include "engine/base/enum_names.h"
#include "engine/base/time.h"

namespace Corvella::Scripts {

using platform::AdEvent;
using platform::AdFormat;

namespace {

constexpr int kMostTimedRetries = 10;

struct FormatFacts {
    std::string_view title, name, retryLine;
    std::string ServiceSettings::*adUnitId;
};

const FormatFacts& FactsOf(AdFormat format) {
    static constexpr FormatFacts kFacts[] = {
        {"Interstitial", "interstitial", "InterstitialFailTimer ENDED :: LOAD AGAIN **************** ",
         &ServiceSettings::interstitialAdUnitId},
        {"Rewarded", "rewarded", "RewardedFailTimer ENDED :: lOAD REWARDED ADS AGAIN %%%%%%%%%%%%%%%%%%",
         &ServiceSettings::rewardedAdUnitId},
    };
    // The enum value is the index, so the rows must keep the order of AdFormat's values.
    return kFacts[static_cast<int>(format)];
}

}  // namespace

void PrimaryAdFormatController::Load() {
    const FormatFacts& facts = FactsOf(format_);
    if (ad_) Log::Info("Destroying {} ad.", facts.name);
    // The old ad is released before the new request, so IsLoaded is false until OnAdLoaded stores
    // a replacement.
    ad_.reset();
    Log::Info("Loading {} ad.", facts.name);
    Services().primaryAds->Load(format_, ServiceSettings::Load().*facts.adUnitId,
                                Callback(this, &PrimaryAdFormatController::OnAdLoaded));
}

void PrimaryAdFormatController::OnAdLoaded(std::shared_ptr<platform::FullScreenAd> ad,
                                           const std::optional<std::string>& error) {
    const std::string_view title = FactsOf(format_).title;
    if (error) {
        Log::Warning("{} ad failed to load an ad with error : {}", title, *error);
        CountFailure();
    } else if (!ad) {
        Log::Warning("Unexpected error: {} load event fired with null ad and null error.", title);
        CountFailure();
    } else {
        Log::Info("{} ad loaded with response : {}", title, ad->Response());
        ad_ = std::move(ad);
    }
}

void PrimaryAdFormatController::Show() {
    if (!IsLoaded()) return Log::Warning("{} ad is not ready yet.", FactsOf(format_).title);
    Log::Info("Showing {} ad.", FactsOf(format_).name);
    ad_->Show({.happened = Callback(this, &PrimaryAdFormatController::OnAdEvent),
               .rewarded = Callback(this, &PrimaryAdFormatController::OnReward)});
}

void PrimaryAdFormatController::OnAdEvent(AdEvent event) {
    Log::Info("{} ad event: {}", FactsOf(format_).title, engine::NameOf(event));
    if (event == AdEvent::Closed) Load();
    if (event == AdEvent::Failed) CountFailure();
}

void PrimaryAdFormatController::OnReward(const platform::AdReward& reward) {
    Log::Info("Rewarded ad granted a reward: {} {}", reward.type, reward.amount);
    object().Get<PrimaryAdsController>()->RedeemRewardOnWatchVideo();
}

void PrimaryAdFormatController::CountFailure() {
    // Keeps a clock that is already running, so a second failure during the wait does not postpone
    // the retry.
    sinceFailure_ = sinceFailure_.value_or(0);
    ++failures_;
}

void PrimaryAdFormatController::OnUpdate() {
    // The tenth failure still gets a timed retry, the eleventh does not. The load after a closed
    // ad does not pass through this limit.
    if (!sinceFailure_ || failures_ > kMostTimedRetries) return;
    *sinceFailure_ += Time::Delta();
    if (*sinceFailure_ < WaitingTimeToRetryAdAgain) return;
    Log::Info("{}", FactsOf(format_).retryLine);
    // Cleared before loading, so that the next failure starts its wait from 0.
    sinceFailure_.reset();
    Load();
}

}  // namespace Corvella::Scripts
