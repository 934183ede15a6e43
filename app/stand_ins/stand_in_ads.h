/*
 * Declares scripted replacements for two ad networks and the consent service. Public fields choose
 * how each kind of request is answered and record what was asked, while the overrides pass the
 * requests to a shared Switchboard. That Switchboard is held by reference and must outlive them.
 */
#pragma once

#include <map>

#include "app/stand_ins/switchboard.h"
#include "platform/consent.h"
#include "platform/fallback_ads.h"
#include "platform/primary_ads.h"

namespace Corvella::Scripts {

/// How a stand-in ad network behaves, and what it has been asked.
struct AdScript {
    // Each request passes on the answer that is set when it is made, so the three steps can
    // succeed or fail independently.
    Answer initialization = Answer::Succeed;
    Answer loading = Answer::Succeed;
    Answer showing = Answer::Succeed;

    // Requests are counted before they are answered, so failed ones count too. For the primary
    // network, a repeated Show of the same ad does not reach the count.
    int initializations = 0;
    int loads = 0;
    int shows = 0;
};

class StandInPrimaryAds final : public platform::PrimaryAds, public AdScript {
public:
    explicit StandInPrimaryAds(Switchboard& switchboard) : switchboard_(switchboard) {}

    void Initialize(std::function<void(const Status&)> done) override;
    void Load(platform::AdFormat format, const std::string& adUnitId, Loaded loaded) override;

private:
    class Ad;

    void Show(platform::AdFormat format, const platform::FullScreenAd::Listener& listener);

    Switchboard& switchboard_;
};

class StandInFallbackAds final : public platform::FallbackAds, public AdScript {
public:
    explicit StandInFallbackAds(Switchboard& switchboard) : switchboard_(switchboard) {}

    bool IsSupported() const override { return supported; }
    void SetMetadata(const std::string& category, const std::string& key, const std::string& value) override;
    void Initialize(const std::string& gameId, bool testMode, Listener listener) override;
    bool IsInitialized() const override { return initialized_; }
    void Load(const std::string& placement) override;
    void Show(const std::string& placement) override;

    // Changes only what IsSupported returns; the other methods do not look at it.
    bool supported = true;
    std::map<std::string, std::string> metadata;  ///< By "category.key".

private:
    // Wraps a report for later delivery. The report is copied, but the listener is looked up when
    // the call runs.
    Switchboard::Call Reporting(Report report);

    Switchboard& switchboard_;
    // Set by Initialize, which therefore has to come before Load and Show.
    Listener listener_;
    bool initialized_ = false;
};

class StandInConsent final : public platform::Consent {
public:
    explicit StandInConsent(Switchboard& switchboard) : switchboard_(switchboard) {}

    void Update(Request request, Done done) override;
    platform::ConsentStatus Status() const override { return status_; }
    void ShowFormIfRequired(Done dismissed) override;
    bool CanRequestAds() const override;
    // Clears the status alone; the scripted answers below keep their values.
    void Reset() override { status_ = platform::ConsentStatus::Unknown; }

    Answer updating = Answer::Succeed;
    Answer form = Answer::Succeed;
    // The status after a successful Update. Set it to Required to have ShowFormIfRequired put up
    // its screen; the default skips it.
    platform::ConsentStatus statusOnUpdate = platform::ConsentStatus::NotRequired;

private:
    Switchboard& switchboard_;
    platform::ConsentStatus status_ = platform::ConsentStatus::Unknown;
};

}  // namespace Corvella::Scripts
