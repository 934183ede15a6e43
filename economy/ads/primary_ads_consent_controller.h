#pragma once

#include "core/prelude.h"
#include "platform/consent.h"

namespace Corvella::Scripts {

/// Gathers the player's consent, and starts the ad networks once it allows them.
class PrimaryAdsConsentController : public Component {
public:
    platform::ConsentStatus Status() const;
    bool CanRequestAds() const;
    void GatherConsent();
    void ResetConsentInformation();
    void LogStatus() const;

private:
    void OnConsentUpdated(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);
    void StartAds();
};

}  // namespace Corvella::Scripts
