/*
 * Sends level progress and level wins to the analytics service as two kinds of event, progression
 * and design. Both senders are static and fetch the service on each call, so they do not need the
 * instance that OnCreate claims.
 */
#include "economy/analytics/analytics_manager.h"

#include "core/singleton.h"
#include "engine/application.h"
#include "platform/analytics.h"

namespace Corvella::Scripts {

void AnalyticsManager::OnCreate() { ClaimLastingInstance(instance, *this); }

void AnalyticsManager::TrackProgressionEvent(ProgressionStatus status, int level) {
    platform::Analytics& service = *Services().analytics;
    if (!service.IsInitialized()) return;
    // Level 12 is sent as "Level_12", beside the name of the status.
    service.SendProgression(NameOf(status), fmt::format("Level_{}", level));
    Log::Info("========= TrackProgressionEvent :: Status>>{} , Level_>>{}", NameOf(status), level);
}

void AnalyticsManager::TrackLevelWinEvent(int level) {
    platform::Analytics& service = *Services().analytics;
    if (!service.IsInitialized()) return;
    Log::Info("############ TrackLevelWinEvent::{}", level);
    service.SendDesign("Level_Win", {{"level_number", level}, {"event_type", "LevelWin"}});
}

}  // namespace Corvella::Scripts
