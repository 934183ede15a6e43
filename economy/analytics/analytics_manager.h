#pragma once

#include "core/prelude.h"
#include "engine/base/enum_names.h"

namespace Corvella::Scripts {

enum class ProgressionStatus { Start, Complete, Fail };

/// The one place through which the game reports events. Events before the service is ready are dropped.
class AnalyticsManager : public Component {
public:
    static inline Ref<AnalyticsManager> instance;

    static void TrackProgressionEvent(ProgressionStatus status, int level);
    static void TrackLevelWinEvent(int level);

    // The places where further kinds of event would be reported. None of them is sent anywhere.
    static void LogBreadCrumbMessage(std::string_view /*message*/) {}
    static void LogBasicEvent(std::string_view /*name*/) {}
    static void LogDeviceLanguage() {}
    static void LogPlayerCountry(std::string_view /*country*/) {}
    static void LogRestrictPlayerCountry(std::string_view /*reason*/) {}
    static void LogCountryServerResposeCode(int /*code*/) {}
    static void LogPrivacyScreenAction(std::string_view /*state*/) {}
    static void LogShareAction(std::string_view /*state*/) {}
    static void RegisterAnalyticsForPrimaryAdsInitStatus() {}
    static void LogEventsFromCountryFinder() {}
    static void LogPrimaryAdsInitStatus(std::string_view /*status*/) {}
    static void LogDownloadAreaAsset(std::string_view /*area*/, int /*statusCode*/) {}
    static void LogDownloadAreaCard(std::string_view /*area*/, int /*statusCode*/) {}
    static void LogTaskPanelTutorialAction(std::string_view /*state*/) {}
    static void LogWatchVideoLocationDensity(std::string_view /*location*/) {}
    static void LogClientArea(int /*type*/, std::string_view /*location*/) {}
    static void LogDecorCompleted(std::string_view /*decoration*/) {}
    static void RegisterIAPoperationStatus(int /*status*/) {}
    static void LogContentUsed(std::string_view /*location*/) {}
    static void LogConversationCompleted(int /*conversationIndex*/) {}
    static void LogSecondAnalyticsBucketWiseLevels(Enumeration auto /*matchStatus*/, int /*level*/) {}
    static void RegisterLevelStartEvent() {}
    static void RegisterLevelWinEvent(int /*level*/) {}
    static void RegisterLevelLoseEvent(int /*level*/) {}
    static void RegisterLevelOutOfMoveEvent(int /*level*/) {}
    static void RegisterLevelDifficultyReducedEvent(int /*level*/) {}
    static void SetStartLevelLogged(int /*value*/) {}
    static void SetWinLevelLogged(int /*value*/) {}
    static void SetLoseLevelLogged(int /*value*/) {}
    static void SetOutOfMoveLevelLogged(int /*value*/) {}
    static void SetLevelDifficultyReducedLogged(int /*value*/) {}
    static void InitSecondAnalytics() {}
    static int GetStartLevelLogged() { return 1; }
    static int GetWinLevelLogged() { return 1; }
    static int GetLoseLevelLogged() { return 1; }
    static int GetOutOfMoveLevelLogged() { return 1; }
    static int GetLevelDifficultyReducedLogged() { return 1; }
    static std::string GetBucketName(int /*level*/) { return "LEVEL_OTHER"; }

    void OnCreate() override;
};

}  // namespace Corvella::Scripts
