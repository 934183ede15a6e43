#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The addresses, mailboxes, ids and keys of outside services. A request to an empty address fails at once.
struct ServiceSettings {
    static void Describe(Type<ServiceSettings>& type);
    static const ServiceSettings& Load();

    std::string timeUrl;
    std::string geolocationUrl;
    std::string reachabilityUrl;
    /// With its scheme, and without a slash at the end. Empty, like absent, means the local host.
    std::string fileHostUrl;
    /// Where the areas and the cards come from.
    std::string FileHost() const;

    std::string privacyUrl;
    std::string termsUrl;
    std::string storeUrl;
    std::string supportMailbox;
    std::string contactMailbox;

    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::string fallbackGameId;
    std::vector<std::string> testDeviceIds;
    std::string SECOND_ANALYTICS_API_KEY;
};

}  // namespace Corvella::Scripts
