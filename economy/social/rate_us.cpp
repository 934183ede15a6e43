/*
 * Opens the store's page for a rating and lets the map's sequence continue once the popup closes.
 * Resuming is done in `Hide`, so it does not depend on which button was used.
 */
#include "economy/social/rate_us.h"

#include <utility>

#include "core/settings/service_settings.h"
#include "core/sound/sound_base.h"
#include "engine/application.h"
#include "engine/data/type.h"
#include "home/map/map_manager.h"
#include "platform/url_opener.h"

namespace Corvella::Scripts {
namespace {

constexpr int kPhaseAfterRating = 4;

}  // namespace

void RateUs::Describe(Type<RateUs>& type) {
    type.Extends<Popup>()
        .Operation("RateusButtonClicked", &RateUs::RateusButtonClicked)
        .Operation("CloseButtonClicked", &RateUs::CloseButtonClicked);
}

void RateUs::RateusButtonClicked() {
    PlaySound(Sound::ButtonClick);
    Services().urls->Open(ServiceSettings::Load().storeUrl);
    CloseButtonClicked();
}

void RateUs::Hide() {
    // `std::exchange` clears the flag while reading it, so hiding the popup a second time does not
    // resume the sequence again. Without a map the popup just closes.
    if (MapManager::Instance && std::exchange(MapManager::Instance->isRateUsShowingAfterAreaComplete, false)) {
        MapManager::Instance->AreaCompleteSequenceResume(kPhaseAfterRating);
    }
    Popup::Hide();
}

}  // namespace Corvella::Scripts
