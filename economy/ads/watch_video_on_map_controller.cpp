/*
 * Shows the map's video button while AdsManager has a video to offer, and hides it once enough
 * presses have asked for one.
 */
#include "economy/ads/watch_video_on_map_controller.h"

#include "economy/ads/ads_manager.h"
#include "economy/analytics/analytics_manager.h"
#include "economy/global_manager.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {
namespace {

constexpr int kVideosPerVisit = 3;

}  // namespace

void WatchVideoOnMapController::Describe(Type<WatchVideoOnMapController>& type) {
    type.Field("WatchVideoButtonArtObj", &WatchVideoOnMapController::WatchVideoButtonArtObj)
        .Operation("WatchVideoButtonPressed", &WatchVideoOnMapController::WatchVideoButtonPressed);
}

void WatchVideoOnMapController::SetWatchVideoStatus() {
    WatchVideoButtonArtObj->SetActive(AdsManager::CanOfferVideo());
}

void WatchVideoOnMapController::WatchVideoButtonPressed() {
    // Asked again at the press, since the offer may have changed after the button was shown.
    if (AdsManager::CanOfferVideo()) {
        AnalyticsManager::LogBreadCrumbMessage("MAP_WATCHVIDEO_PRESSED");
        AdsManager::Instance->ShowRewardedAd(RewardedVideoPlacement::MAP_FREE_REWARD);
        // Counts the request, not a video watched to its end.
        ++WatchCountInThePage;
    }
    // The third counted press brings the count to 3 and hides the button.
    if (WatchCountInThePage >= kVideosPerVisit) WatchVideoButtonArtObj->SetActive(false);
}

}  // namespace Corvella::Scripts
