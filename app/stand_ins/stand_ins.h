#pragma once

#include "app/stand_ins/stand_in_ads.h"
#include "app/stand_ins/stand_in_share_sheet.h"
#include "app/stand_ins/stand_in_store.h"

namespace Corvella::Scripts {

/// The desktop's local stand-ins for the outside services of a phone.
struct StandIns {
    StandIns(platform::Files& files, platform::Preferences& preferences, std::function<platform::UtcTime()> clock)
        : store(switchboard, files, preferences, std::move(clock)) {}

    Switchboard switchboard;
    StandInConsent consent{switchboard};
    StandInPrimaryAds primaryAds{switchboard};
    StandInFallbackAds fallbackAds{switchboard};
    StandInShareSheet shareSheet{switchboard};
    StandInStore store;
};

}  // namespace Corvella::Scripts
