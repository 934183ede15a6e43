/*
 * Tests the core services without opening a scene: clock, region check, timers, text tables,
 * sound, random picks and analytics. The online tests first register a reply on a loopback server,
 * then start the services with a setting that points at it, and wait until the answer has been
 * handled. Calling StartServices again within a test acts as a restart that keeps the saved data,
 * unless the test swaps the disk. Game time is driven by hand, so hours can pass in an instant.
 */
#include <chrono>

#include "core/preferences.h"
#include "core/region/country_finder.h"
#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "core/text/csv.h"
#include "core/text/localization_service.h"
#include "core/time/server_time.h"
#include "core/time/timer_manager.h"
#include "core/utils/linq_utils.h"
#include "economy/analytics/analytics_manager.h"
#include "platform/analytics.h"
#include "tests/core/core_test.h"
#include "tests/support/loopback_server.h"

namespace Corvella::Scripts {
namespace {

using namespace std::chrono_literals;
using Reply = LoopbackServer::Reply;

class Online : public CoreTest {
protected:
    // The reply has to be registered before the services start, because they send their request on
    // their own from then on. The doubled braces are literal ones for fmt, so the result looks
    // like {"timeUrl": "..."}.
    void StartWith(std::string_view setting, Reply reply) {
        server.Serve("/answer", std::move(reply));
        StartServices(fmt::format(R"({{"{}": "{}"}})", setting, server.Url("/answer")));
    }

    static double ClockError(DateTime expected) { return SecondsBetween(expected, ServerTime::Instance->serverTime); }

    LoopbackServer server;
};

TEST_F(Online, TheClockTakesTheServicesTimeAsThreeHoursAhead) {
    // The answer of 10:00:00 less three hours is 07:00:00, and the two seconds waited make it
    // 07:00:02. The trailing line break must not upset the parsing.
    StartWith("timeUrl", {"2031-05-06 10:00:00\n"});
    WaitFor([] { return ServerTime::Instance->dateReceived; });
    game->Wait(2);
    EXPECT_NEAR(ClockError(*ParseDate("2031-05-06T07:00:02")), 0, 0.1);
    EXPECT_TRUE(ServerTime::Instance->isServerDataReceived);
}

TEST_F(Online, TheClockFallsBackOnTheDevice) {
    // No date at all, a day that doesn't exist, and a good date under status 500 must all be
    // refused. dateReceived still turns true, since it marks the end of the attempt;
    // isServerDataReceived tells whether the server's time was used.
    for (const Reply& reply : {Reply{"<html>"}, Reply{"2031-02-30 10:00:00"}, Reply{"2031-05-06 10:00:00", 500}}) {
        StartWith("timeUrl", reply);
        WaitFor([] { return ServerTime::Instance->dateReceived; });
        EXPECT_NEAR(ClockError(game->Now()), 0, 0.1) << reply.body;
        EXPECT_FALSE(ServerTime::Instance->isServerDataReceived);
    }
}

TEST_F(Online, ASilentServerDelaysNoFrame) {
    server.Serve("/silent", {.fault = LoopbackServer::Fault::NeverAnswers});
    StartServices(fmt::format(R"({{"timeUrl": "{0}", "geolocationUrl": "{0}"}})", server.Url("/silent")));
    // The steady clock measures real time while Wait advances game time. A request that blocked
    // the game loop would push these two game seconds past the real limit of five.
    const auto start = std::chrono::steady_clock::now();
    game->Wait(2);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // With the request still pending nothing counts as received, yet the clock already follows the
    // device.
    EXPECT_FALSE(ServerTime::Instance->dateReceived);
    EXPECT_NEAR(ClockError(game->Now()), 0, 0.1);
    EXPECT_EQ(Saved().CountryCode, "");
}

TEST_F(Online, TheRegionCheckStoresItsVerdict) {
    // A verdict of 0 lets the player in, 1 blocks, and -1 with the country "NULL" records a lookup
    // that failed. In the last two rows the device's region HK or language zh is enough for "CN"
    // and a block, whatever country the server names.
    const struct {
        std::string language, region;
        Reply reply;
        std::string country;
        int verdict;
    } kCases[]{
        {"en", "US", {R"({"country_code": "US"})"}, "US", 0},
        {"en", "US", {R"({"country_code": "HK"})"}, "HK", 1},
        {"en", "US", {R"({"country_code": "HK"})", 503}, "NULL", -1},
        {"en", "US", {R"({"country_code": 7})"}, "NULL", -1},
        {"en", "US", {"<html>"}, "NULL", -1},
        {"de", "HK", {R"({"country_code": "DE"})"}, "CN", 1},
        {"zh", "US", {R"({"country_code": "US"})"}, "CN", 1},
    };
    for (const auto& each : kCases) {
        configure = [&](DriverOptions& options) {
            options.device = {each.language, each.region};
            // A fresh disk for each case matters: a country code saved by the previous case would
            // end the wait below at once and be compared with the wrong row.
            options.disk = platform::MakeMemoryDisk();
        };
        StartWith("geolocationUrl", each.reply);
        WaitFor([] { return !PlayerProgressData::Instance->PlayerCountryCode().empty(); });
        EXPECT_EQ(PlayerProgressData::Instance->PlayerCountryCode(), each.country) << each.reply.body;
        EXPECT_EQ(Prefs().GetInt(Pref::kInvalidCountry), each.verdict) << each.reply.body;
    }
}

TEST_F(Online, TheThirdLookupLiftsABlock) {
    // Two starts whose lookups get no answer use up the first two tries. The count must survive on
    // the disk, so that the third start stores "IN" and allows the player although the server says
    // "CN".
    for (int cutShort = 0; cutShort < 2; ++cutShort)
        StartWith("geolocationUrl", {.fault = LoopbackServer::Fault::NeverAnswers});
    StartWith("geolocationUrl", {R"({"country_code": "CN"})"});
    WaitFor([this] { return Saved().CountryCode == "IN"; });
    EXPECT_EQ(Prefs().GetInt(Pref::kInvalidCountry), CountryFinder::kAllowed);
}

using Core = CoreTest;

TEST_F(Core, ACountdownRunsOnWhileTheGameIsClosed) {
    constexpr auto kKind = GAME_TIMERS::HEART_INFINITE_TIMER;
    StartServices();
    // Durations are in minutes. With false, a timer that is already running is left alone, so the
    // 60 has no effect and half a second later 04m 59s remain.
    TimerManager::Instance->StartTimer(kKind, 5, false);
    TimerManager::Instance->StartTimer(kKind, 60, false);
    game->Wait(0.5);
    EXPECT_EQ(TimerManager::Instance->GetTimerValue(kKind), "04m 59s");

    // With true the time is added: almost 5 minutes plus 120, less the hour spent closed, leaves
    // 01h 04m.
    TimerManager::Instance->StartTimer(kKind, 2 * 60, true);
    game->SkipTime(1h);
    StartServices();
    EXPECT_EQ(TimerManager::Instance->GetTimerValue(kKind), "01h 04m");
    // 90,000 seconds are 25 hours, and a day that has begun counts as a whole one.
    EXPECT_EQ(GameTimerUnit::FormatRemaining(90'000), "2 days");

    int ends = 0;
    TimerManager::Instance->GetTimerUnitRefernce(kKind)->OnTimerEnd.Subscribe(TimerManager::Instance,
                                                                              [&](GAME_TIMERS) { ++ends; });
    game->SetFocus(false);
    game->RunFrame();
    // Two hours exceed the 1h 04m left, so the timer runs out while the game has no focus. The end
    // must be reported exactly once after the return, and the saved end time reset.
    game->SkipTime(2h);
    game->SetFocus(true);
    game->Wait(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Saved().HeartInfiniteTimer, kMinDateText);
}

TEST_F(Core, CsvLinesSplitAtCommasOutsideQuotes) {
    // A comma at the end adds no field, while an empty field in the middle is kept. Doubled quotes
    // inside a quoted field become one. A quote that is never closed is plain text, so the comma
    // after it splits as usual.
    const std::pair<std::string, CsvRow> kCases[]{
        {"a,b,\r", {"a", "b"}},
        {"a,,c", {"a", "", "c"}},
        {R"(a,"one, ""two""",c)", {"a", R"(one, "two")", "c"}},
        {R"(a,"open,c)", {"a", R"("open)", "c"}},
        {R"("",b)", {"", "b"}},
    };
    for (const auto& [line, fields] : kCases) EXPECT_EQ(CSVReader::SplitCsvLine(line), fields) << line;
}

TEST_F(Core, ATableGivesEachKeyItsFirstText) {
    StartServices();
    // An empty first column is passed over, so "late" gets "drei". The second text of "twice" is
    // refused with an error and the first one stays. Its \n is two characters in the table until
    // ParceNewLine turns them into a line break. The header row must not become a key.
    Resources::Content().OverrideFile("Localization/German.csv", "Key,Text\nlate,,drei\n,ohne\ntwice,a\\nb,c\n");
    LocalizationService::Instance->SetLocalization(Language::GERMAN);
    ExpectError("Key twice already exist");
    EXPECT_EQ(Translate("late"), "drei");
    EXPECT_EQ(ParceNewLine(Translate("twice")), "a\nb");
    EXPECT_EQ(Translate("Key"), "[ERROR KEY Key]");
    EXPECT_EQ(Translate(""), "[EMPTY]");

    LocalizationService::Instance->SetLocalization("Korean");
    EXPECT_EQ(LocalizationService::Localization(), "English");
    EXPECT_EQ(Translate("play"), "Play");
}

TEST_F(Core, ADeviceInALanguageThatIsNotOfferedGetsTheNearestOneOrEnglish) {
    StartServices();
    using enum platform::SystemLanguage;
    const std::pair<platform::SystemLanguage, std::string_view> kCases[]{
        {Dutch, "German"}, {Portuguese, "Portuguese"}, {Japanese, "English"}, {Unknown, "English"}};
    for (const auto& [device, table] : kCases) {
        LocalizationService::Instance->SetLocalization(device);
        EXPECT_EQ(Prefs().GetString(Pref::kLocalization), table) << platform::NameOf(device);
    }
}

TEST_F(Core, ATemplateWithAnUnknownTextKeyDoesNotLoad) {
    StartServices();
    // The misspelt key has to fail when the template is loaded, not when the label is first shown.
    Resources::Content().OverrideFile("Typo.json", R"({"extends": "Ui/Label", "args": {"key": "plya"}})");
    EXPECT_THROW(Resources::Template("Typo"), DataError);
}

TEST_F(Core, OtherLanguagesHearNoEnglishSentences) {
    StartServices();
    PlayerProgressData::Instance->SetPlayerLanguageSelected("FRENCH");
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::WELCOME);
    SoundBase::Instance->PlayOliverVoiceOver(OLIVERVOICEID::LEVELCOMPELTED);
    EXPECT_TRUE(game->speaker.played.empty());
    // In French this line is replaced by a giggle, which has no words to translate.
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::HIMYNAME);
    EXPECT_EQ(TimesPlayed("Grace/GIGGILING"), 1);

    PlayerProgressData::Instance->SetPlayerLanguageSelected("ENGLISH");
    SoundBase::Instance->PlayGraceVoiceOver(GRACEVOICEID::WELCOME);
    EXPECT_EQ(TimesPlayed("Grace/WELCOME"), 1);
}

TEST_F(Core, VoiceLinesTakeTurnsAndLimitedSoundsDoNotPileUp) {
    StartServices();
    // Nine blasts bring the rotation back to DELIGHTFUL a second time, while SWEET has had one
    // turn.
    for (int blast = 0; blast < 9; ++blast) SoundBase::Instance->PlayMatchBlastVoiceOver();
    EXPECT_EQ(TimesPlayed("DELIGHTFUL"), 2);
    EXPECT_EQ(TimesPlayed("SWEET"), 1);

    // The sound is asked for at 0, 0.05 and 0.15 seconds. The second request follows too closely
    // and is dropped, so two are heard.
    for (const double pause : {0.05, 0.1, 0.0}) {
        SoundBase::Instance->PlayLimitSound(Sound::CanHit);
        game->Wait(pause);
    }
    EXPECT_EQ(TimesPlayed("CanHit"), 2);
}

TEST_F(Core, NextRandomLeansToTheFront) {
    StartServices();
    std::array<int, 4> picks{};
    // About two thirds of the draws should give the first element and the rest the second; the
    // last two never come up. The margin of 100 is nearly four standard deviations for 3000 draws.
    for (int draw = 0; draw < 3000; ++draw) ++picks[LinqUtils::NextRandom(std::array{0, 1, 2, 3})];
    EXPECT_NEAR(picks[0], 2000, 100);
    EXPECT_EQ(picks[0] + picks[1], 3000);
}

TEST_F(Core, AnalyticsEventsAreLinesOfJson) {
    StartServices();
    AnalyticsManager::TrackProgressionEvent(ProgressionStatus::Complete, 12);
    AnalyticsManager::TrackLevelWinEvent(12);
    // The comparison is exact, so field order counts, and so does the line break that ends each
    // event.
    EXPECT_EQ(Services().files->Read(platform::kAnalyticsFile),
              R"({"event":"progression","status":"Complete","name":"Level_12"}
{"event":"design","name":"Level_Win","fields":{"event_type":"LevelWin","level_number":12}}
)");
}

}  // namespace

}  // namespace Corvella::Scripts
