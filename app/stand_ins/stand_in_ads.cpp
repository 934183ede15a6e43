/*
 * Plays the part of the ad networks and the consent service without contacting any. Each request
 * goes to the Switchboard with a scripted answer and two callbacks, one for success and one for
 * failure; what the player must see is put up with Present, whose callback tells how the screen
 * closed. The primary network reports through a listener given with each show, the fallback
 * network through the one kept since Initialize.
 */
#include "app/stand_ins/stand_in_ads.h"

#include <utility>

namespace Corvella::Scripts {

using platform::AdEvent;
using platform::AdFormat;
using platform::ConsentStatus;

namespace {

std::string ScreenFor(bool rewarded) { return rewarded ? "RewardedVideo" : "Interstitial"; }

}  // namespace

class StandInPrimaryAds::Ad final : public platform::FullScreenAd {
public:
    Ad(StandInPrimaryAds& network, AdFormat format) : network_(network), format_(format) {}

    std::string Response() const override { return "stand-in"; }
    bool CanShow() const override { return !shown_; }
    void Show(Listener listener) override {
        // An ad can be shown once. The flag is set before the network is asked, and a second Show
        // does nothing, not even tell the listener.
        if (!std::exchange(shown_, true)) network_.Show(format_, listener);
    }

private:
    StandInPrimaryAds& network_;
    AdFormat format_;
    bool shown_ = false;
};

void StandInPrimaryAds::Initialize(std::function<void(const Status&)> done) {
    ++initializations;
    switchboard_.Reply(
        initialization,
        [done] {
            done(std::vector<Adapter>{{"StandIn", true}});
        },
        [done] { done(std::nullopt); });
}

void StandInPrimaryAds::Load(AdFormat format, const std::string&, Loaded loaded) {
    ++loads;
    // The callbacks copy what they need, since they may run after Load has returned. The ad keeps
    // a reference to this network, which has to outlive it. A failure gives a null ad and a
    // message.
    switchboard_.Reply(
        loading, [=, this] { loaded(std::make_shared<Ad>(*this, format), std::nullopt); },
        [loaded] { loaded(nullptr, "No fill"); });
}

void StandInPrimaryAds::Show(AdFormat format, const platform::FullScreenAd::Listener& listener) {
    ++shows;
    const bool rewarded = format == AdFormat::Rewarded;
    const auto closed = [=](bool watched) {
        // The reward comes before Closed, and only for a rewarded ad watched to the end. An
        // interstitial, or a rewarded ad closed early, reports Closed alone.
        if (rewarded && watched) listener.rewarded({"Reward", 1});
        listener.happened(AdEvent::Closed);
    };
    const auto open = [=, this] {
        for (const AdEvent event : {AdEvent::Opened, AdEvent::Impression, AdEvent::Paid}) listener.happened(event);
        switchboard_.Present(ScreenFor(rewarded), "", closed);
    };
    switchboard_.Reply(showing, open, [listener] { listener.happened(AdEvent::Failed); });
}

void StandInFallbackAds::SetMetadata(const std::string& category, const std::string& key, const std::string& value) {
    metadata[category + "." + key] = value;
}

void StandInFallbackAds::Initialize(const std::string&, bool, Listener listener) {
    ++initializations;
    // Stored before the request, because both callbacks below report through it.
    listener_ = std::move(listener);
    const auto finish = [this] {
        // Set before the listener is told, so that IsInitialized already answers true inside that
        // call. A failure leaves it false.
        initialized_ = true;
        listener_.initialized();
    };
    switchboard_.Reply(initialization, finish, [this] { listener_.initializeFailed("INTERNAL_ERROR"); });
}

void StandInFallbackAds::Load(const std::string& placement) {
    ++loads;
    switchboard_.Reply(loading, Reporting({Event::Loaded, placement}),
                       Reporting({Event::LoadFailed, placement, "NO_FILL", "There is nothing to show"}));
}

void StandInFallbackAds::Show(const std::string& placement) {
    ++shows;
    const auto open = [=, this] {
        listener_.reported({Event::ShowStarted, placement});
        switchboard_.Present(ScreenFor(placement == REWARDED_VIDEO_PLACEMENT), "", [=, this](bool watched) {
            // Leaving early still reports ShowCompleted; only the last field, "SKIPPED" or
            // "COMPLETED", tells the two apart.
            listener_.reported({Event::ShowCompleted, placement, watched ? "COMPLETED" : "SKIPPED"});
        });
    };
    switchboard_.Reply(showing, open, Reporting({Event::ShowFailed, placement, "INTERNAL_ERROR"}));
}

Switchboard::Call StandInFallbackAds::Reporting(Report report) {
    return [this, report] { listener_.reported(report); };
}

void StandInConsent::Update(Request, Done done) {
    const auto finish = [this, done] {
        status_ = statusOnUpdate;
        done(std::nullopt);
    };
    switchboard_.Reply(updating, finish, [done] { done("The consent information is out of reach"); });
}

void StandInConsent::ShowFormIfRequired(Done dismissed) {
    const auto ask = [this, dismissed] {
        // With any status but Required, the caller is answered at once, without an error and
        // without a screen.
        if (status_ != ConsentStatus::Required) return dismissed(std::nullopt);
        switchboard_.Present("Consent", "", [this, dismissed](bool agreed) {
            // A refusal leaves the status at Required, so CanRequestAds stays false, yet the form
            // still ends without an error.
            if (agreed) status_ = ConsentStatus::Obtained;
            dismissed(std::nullopt);
        });
    };
    switchboard_.Reply(form, ask, [dismissed] { dismissed("The form did not load"); });
}

bool StandInConsent::CanRequestAds() const {
    // Unknown counts as no, so ads stay off until an Update has succeeded.
    return status_ == ConsentStatus::NotRequired || status_ == ConsentStatus::Obtained;
}

}  // namespace Corvella::Scripts
