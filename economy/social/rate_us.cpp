#include "economy/social/rate_us.h"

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
    if (MapManager::Instance && std::exchange(MapManager::Instance->isRateUsShowingAfterAreaComplete, false)) {
        MapManager::Instance->AreaCompleteSequenceResume(kPhaseAfterRating);
    }
    Popup::Hide();
}

}  // namespace Corvella::Scripts
