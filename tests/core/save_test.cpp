/*
 * Checks that the player's record, the preferences and the purchase ledger survive bad files and a
 * failing disk. A test puts files into the data folder, starts the services on them, often with a
 * FailingDisk that refuses chosen operations, and then compares what the game holds with what the
 * folder holds. Progress() is the game's view and Saved() the one on the disk. When the save
 * itself cannot be written, a copy of it travels in the preferences under "PendingSave", and many
 * tests follow that copy through a failure, a close and the next start.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/stand_ins/stand_in_store.h"
#include "core/preferences.h"
#include "core/save/base64.h"
#include "core/save/player_progress_data.h"
#include "core/save/save_file.h"
#include "tests/core/core_test.h"
#include "tests/support/failing_disk.h"

namespace Corvella::Scripts {
namespace {

class Save : public CoreTest {
protected:
    // Opens the folder directly and not through the game's disk, so a test can still read and
    // write files while the FailingDisk refuses the game.
    platform::Files Folder() const { return platform::Files(folder.Path()); }
    static PlayerProgressData& Progress() { return *PlayerProgressData::Instance; }

    // Compares whole contents under whatever name, since a file that was set aside no longer has
    // its old one.
    bool AnyFileHolds(const std::string& bytes) const {
        const auto holds = [&](const auto& file) { return Folder().Read(file.path().filename()) == bytes; };
        return std::ranges::any_of(std::filesystem::directory_iterator(folder.Path()), holds);
    }

    FailingDisk& StartServicesOnFailingDisk(const std::function<void(FailingDisk&)>& breakIt = {}) {
        // Launches without a scene first, so that `breakIt` can set up the failures before
        // LoadServices makes the services read their files.
        FailingDisk& disk = OnFailingDisk([this] { Launch(""); });
        if (breakIt) breakIt(disk);
        LoadServices();
        return disk;
    }

    /// Each file of the data folder with its bytes, but the log's.
    std::map<std::string, std::string> FilesHeld() const {
        // A map is sorted by name, so two of these can be compared whatever order the folder lists
        // its files in.
        std::map<std::string, std::string> held;
        for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
            const std::string name = file.path().filename();
            if (!name.starts_with("hollivar.log")) held[name] = Folder().Read(name);
        }
        return held;
    }

    bool AnyFileIsSetAside() const {
        const auto isSetAside = [](const auto& file) {
            return file.path().string().find(".broken") != std::string::npos;
        };
        return std::ranges::any_of(std::filesystem::directory_iterator(folder.Path()), isSetAside);
    }
};

constexpr char kPreferencesFile[] = "Preferences.json";
constexpr const char* kLedgerFile = StandInStore::kLedgerFile;

TEST_F(Save, AFreshFileHoldsEveryKeyInOrderWithItsDefault) {
    StartServices();
    std::string areas;
    for (int area = 1; area <= static_cast<int>(LastArea()); ++area) {
        // {:050} pads the 0 to fifty digits, one for each place of the area that can be decorated.
        // The comma goes before each area but the first.
        areas += fmt::format(R"({}{{"AreaID":{},"DecorOptionStatus":"{:050}"}})", area > 1 ? "," : "", area, 0);
    }
    // The region check has already given up on its lookup.
    const std::string expected = fmt::format(
        R"({{"ID":-1,"Name":"","Coins":200,"Hearts":5,"Stars":500,"MatchLevelNum":1,"B_Rocket":3,"B_Bomb":3,)"
        R"("B_PinWheel":3,"B_Hammer":3,"B_Torpedo":3,"B_Pot":3,"B_Random":3,"SessionCounter":0,"isFTUEShown":2,)"
        R"("isPrivacyTermsAccepted":0,"PlayerLanguageSelected":"English","LowEndDevice_AvgFPS":100,)"
        R"("isDecorPanelTutorialShown":0,"isPlayButtonTutorialShown":0,"isSingleBonusTutorialShown":-1,)"
        R"("isDoubleBonusTutorialShown":-1,"TutorialOfBoosterShown":0,"isStarterPackPurchased":0,)"
        R"("isNoAdvertisements":1,"HeartTimer":{0},"HeartInfiniteTimer":{0},"PrimaryTimer":{0},"SecondaryTimer":{0},)"
        R"("EventStepTimer":{0},"EventTimerSlot_1":{0},"EventTimerSlot_2":{0},"isLastMatchWon_CoinAmount":-1,)"
        R"("isLastMatchWon_GemsAmount":-1,"TodoList":[],"isFreshGameStarted":1,"CurrentAreaID":1,)"
        R"("DecorOptionSelectedList":[{1}],"ConversationIndex":0,"IsNewAreaStartStoryNotShown":1,)"
        R"("TotalStarsCompletedInArea":0,"TotalBoxesCollectedInArea":0,"DailyBonusConsecutiveDaysCount":0,)"
        R"("DailyBonusNormalPlayCount":0,"DailyBonusRegisteredRealDay":-1,"DailyBonusNormalBoxesRewared":0,)"
        R"("ConsecutiveLevelWinsCount":0,"GameShareCount":0,"RealPurchasesCount":0,"AdvertisementShownCount":0,)"
        R"("CurrentlyRunningPrimaryOfferPack":-1,"CurrentlyRunningSlotOneEvent":-1,"AnalyticsStartLevelLogged":0,)"
        R"("AnalyticsWinLevelLogged":0,"AnalyticsLoseLevelLogged":0,"AnalyticsOutOfMovesLevelLogged":0,)"
        R"("AnalyticsLevelDifficutlyReducedLogged":0,"CountryCode":"NULL"}})",
        R"("0001-01-01 00:00:00")", areas);
    // The texts are compared and not the parsed values, so the order and the spelling of the keys
    // count as well.
    EXPECT_EQ(DecryptString(Folder().Read(kSaveFileName)), expected);
    EXPECT_EQ(Json::parse(expected).size(), 58u);
}

TEST_F(Save, Base64IsTheStandardOne) {
    // One byte ends in two padding signs, two bytes in one and three in none. The last case gives
    // the values 62, 63, 63 and 62, which the standard alphabet writes as + and /.
    const std::pair<std::string, std::string> kCases[]{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xfb\xff\xfe", "+//+"}};
    for (const auto& [text, encoded] : kCases) {
        EXPECT_EQ(EncryptString(text), encoded);
        EXPECT_EQ(DecryptString(encoded), text);
    }
}

TEST_F(Save, AFailingDiskLeavesTheOldOrTheNewRecord) {
    // Each round lets a later disk operation fail, first the 1st, then the 2nd and so on. The loop
    // ends with the first round that finishes before the chosen operation is reached, so no
    // operation on the way is left out.
    for (int operation = 1;; ++operation) {
        SCOPED_TRACE(operation);
        // Written anew in each round, because the round before may have left the new name in the
        // file.
        PrepareSave([](PlayerData& save) {
            save.MatchLevelNum = 40;
            save.CountryCode = "FR";
        });
        const PlayerData before = Saved();
        PlayerData after = before;
        after.Name = "Zoë";

        const FailingDisk& disk =
            StartServicesOnFailingDisk([operation](FailingDisk& disk) { disk.FailAt(operation); });
        Progress().SetPlayerName(after.Name);
        // The whole record is compared, so a mixture of old and new fields would fail.
        EXPECT_TRUE(Saved() == before || Saved() == after);
        EXPECT_EQ(Progress().MatchLevelNum(), 40);
        // If the old record is still there, the change did not reach the file and the game has to
        // say so. If the new one got through in spite of the failure, a message is allowed but not
        // required.
        if (Saved() == before) ExpectError("EXCEPTION :  ");
        game->errors.clear();
        if (!disk.HasFailed()) break;
    }
    // The last round had no failure, so the new name must have been written.
    EXPECT_EQ(Saved().Name, "Zoë");
}

TEST_F(Save, AnUnreadableFileIsKeptAndTheGameStartsAnew) {
    const std::string kBroken[]{
        // Broken in different ways: a record cut short, an empty file, bytes that are no encoding,
        // then properly encoded texts that hold a list, a value of the wrong type, an object in
        // place of a list, and a nesting 100,000 levels deep that a parser must not follow without
        // limit.
        EncodeRecord({}).substr(0, 900),
        "",
        "\x01\xfe\x80 not a save",
        EncryptString("[1, 2]"),
        EncryptString(R"({"Coins": "many"})"),
        EncryptString(R"({"TodoList": {"TaskID": 1}})"),
        EncryptString(std::string(100'000, '[')),
    };
    for (const std::string& bytes : kBroken) {
        Folder().Write(kSaveFileName, bytes);
        StartServices();
        ExpectError("cannot be read");
        // The 5 hearts are those of a new record.
        EXPECT_EQ(Saved().Hearts, 5);
    }
    // Checked only after all the rounds, so a file set aside later must not have replaced an
    // earlier one.
    for (const std::string& bytes : kBroken) EXPECT_TRUE(AnyFileHolds(bytes)) << bytes.substr(0, 20);
}

TEST_F(Save, AFileThatTheDiskDoesNotGiveAtTheStartIsKeptAsItIs) {
    for (const char* file : {kSaveFileName, kPreferencesFile, kLedgerFile}) {
        // A single failure has to be got over by reading again; a lasting one has to stop the
        // start.
        for (const int failures : {1, FailingDisk::kAlways}) {
            SCOPED_TRACE(fmt::format("{} failing {} times", file, failures));
            Forget();
            PrepareSave([](PlayerData& save) { save.Coins = 900; });
            Folder().Write(kPreferencesFile, R"({"soundVolume": 0.5})");
            Folder().Write(kLedgerFile, R"({"charged": 3, "unconfirmed": []})");
            const auto before = FilesHeld();
            // Kept as a function, because in the lasting case the launch itself is expected to
            // throw.
            const auto start = [&] {
                // The disk has to be broken before the launch, which already reads these files.
                configure = [&](DriverOptions& options) {
                    auto disk = std::make_unique<FailingDisk>();
                    disk->Break(FailingDisk::Operation::Read, file, failures);
                    options.disk = std::move(disk);
                };
                Launch();
                game->Wait(3);
            };
            if (failures == 1) {
                start();
                // None of the three values is a default, so they show that the files were read
                // after all and not replaced.
                EXPECT_EQ(Progress().Coins(), 900);
                EXPECT_EQ(Prefs().GetFloat("soundVolume"), 0.5);
                EXPECT_EQ(game->host().standIns().store.Charged(), 3);
            } else {
                const auto namesTheFileOnce = [this](std::string_view message) {
                    const auto first = message.find(folder.Path());
                    // The first and the last place where the path is found are the same, so the
                    // message names it exactly once.
                    return first != message.npos && first == message.rfind(folder.Path());
                };
                EXPECT_THAT(start, ThrowsMessage<std::exception>(testing::AllOf(testing::HasSubstr("cannot be read"),
                                                                                testing::Truly(namesTheFileOnce))));
                EXPECT_EQ(FilesHeld(), before) << "nothing is written";
            }
            // The hook holds references to `file` and `failures`, which end with this round, so it
            // must not be left for a later launch.
            configure = {};
            EXPECT_FALSE(AnyFileIsSetAside());
            EXPECT_EQ(Saved().Coins, 900);
            EXPECT_EQ(Json::parse(Folder().Read(kPreferencesFile))["soundVolume"], 0.5);
        }
    }
}

TEST_F(Save, ASaveThatTheDiskStopsGivingStopsTheGameAsAFailureAndWritesNothingMore) {
    PrepareSave([](PlayerData& save) { save.Coins = 900; });
    FailingDisk& disk = OnFailingDisk([this] { Launch(""); });
    // A ledger that waits for the disk, which works again once the game has stopped.
    StandInStore& store = game->host().standIns().store;
    // Callbacks that do nothing, as only the ledger's own file matters here.
    store.Initialize({}, {[] {}, [](auto&) {}, [](auto&) {}, [](auto&, auto&) {}});
    // Without a count a break lasts until a count of 0 lifts it. The charge made next therefore
    // stays in memory and waits to be written.
    disk.Break(FailingDisk::Operation::Rename, kLedgerFile);
    store.Charge("coins");
    disk.Break(FailingDisk::Operation::Read, kSaveFileName);
    // Taken before the services start, so that whatever is written from here on shows up as a
    // difference.
    const auto before = FilesHeld();
    LoadServices();
    // The disk works again from here, so a write tried after the stop would succeed and be seen in
    // the folder.
    disk.Break(FailingDisk::Operation::Rename, kLedgerFile, 0);
    Prefs().SetInt("after the stop", 1);
    Prefs().Save();  // As the game's own components may, in the frame of the stop.
    Services().analytics->SendProgression("Start", "after the stop");
    game->Wait(2);
    ExpectError("cannot be read from the disk");
    EXPECT_TRUE(game->HasQuit());
    EXPECT_THAT(game->StopReason(), testing::HasSubstr("cannot be read from the disk"));
    EXPECT_FALSE(Progress().IsWritten()) << "so no purchase is confirmed";
    // A second stop, now an ordinary one, must not replace the reason that the first one gave.
    game->Quit();
    EXPECT_THAT(game->StopReason(), testing::HasSubstr("cannot be read from the disk")) << "the first reason stands";
    EXPECT_EQ(FilesHeld(), before);
    // The purchase stays open in the ledger, because the record that would hold its goods was
    // never written.
    EXPECT_EQ(store.Unconfirmed().size(), 1u);
}

TEST_F(Save, AFailingDiskIsTriedOnceASecondAndGivenEveryChangeOnceItWorks) {
    const std::vector<std::string> kBroken[]{{kSaveFileName}, {kPreferencesFile}, {kSaveFileName, kPreferencesFile}};
    for (const std::vector<std::string>& broken : kBroken) {
        SCOPED_TRACE(broken.size());
        FailingDisk& disk = StartServicesOnFailingDisk();
        // A write reaches its file by a rename, so refusing that leaves the old file in place.
        for (const std::string& file : broken) disk.Break(FailingDisk::Operation::Rename, file);
        constexpr int kFrames = 600;  // Ten seconds.
        for (int frame = 1; frame <= kFrames; ++frame) {
            // Both files have a new value in each frame, so there is always something to write and
            // only the pause between attempts keeps the count low.
            Progress().SetSessionCounter(frame);
            Prefs().SetInt("frame", frame);
            game->RunFrame();
        }
        // Once a second, and no more: while both fail, the save waits behind the preferences that carry its copy.
        int mostAttempts = 0;
        for (const std::string& file : broken) {
            const int attempts = disk.Attempts(FailingDisk::Operation::Rename, file);
            // One attempt at the first failure and one for each of the ten seconds that follow
            // make 11 at most.
            EXPECT_LE(attempts, 11) << file;
            mostAttempts = std::max(mostAttempts, attempts);
            disk.Break(FailingDisk::Operation::Rename, file, 0);
        }
        // The largest count is used, because when both files fail, the one that waits behind the
        // other is tried less often.
        EXPECT_GE(mostAttempts, 10);
        EXPECT_EQ(game->errors.size(), 1u) << "one for the run of failures";
        game->errors.clear();
        // Just longer than the pause between attempts, so the next one comes due with the disk
        // working.
        game->Wait(1.1);
        // The value of the last frame, 600, must arrive, not the one that failed first.
        EXPECT_EQ(Saved().SessionCounter, kFrames);
        EXPECT_EQ(Json::parse(Folder().Read(kPreferencesFile))["frame"], kFrames);
    }
}

TEST_F(Save, WhatWaitsForTheDiskIsTriedOnceMoreAtOnceWhenTheGameClosesOrIsSentAway) {
    const std::pair<std::string_view, std::function<void(Driver&)>> kWays[]{
        {"closed", [](Driver& game) { game.Quit(); }},
        {"paused", [](Driver& game) { game.SetPaused(true); }},
        {"sent to the background", [](Driver& game) { game.SetFocus(false); }},
    };
    for (const auto& [way, leave] : kWays) {
        SCOPED_TRACE(way);
        Forget();
        FailingDisk& disk = StartServicesOnFailingDisk();
        for (const char* file : {kSaveFileName, kPreferencesFile}) disk.Break(FailingDisk::Operation::Rename, file);
        Prefs().SetString("lastChange", "kept");
        Progress().SetCoins(4321);
        game->Wait(0.3);  // Within the second that the disk is left alone after a failure.
        for (const char* file : {kSaveFileName, kPreferencesFile}) disk.Break(FailingDisk::Operation::Rename, file, 0);
        // An assertion, because if the coins had been written already, leaving the game would
        // prove nothing.
        ASSERT_NE(Saved().Coins, 4321);
        leave(*game);
        // No time passes after `leave`, so the write has to happen within that call.
        EXPECT_EQ(Saved().Coins, 4321);
        EXPECT_EQ(Json::parse(Folder().Read(kPreferencesFile))["lastChange"], "kept");
        ForgiveDiskFailures();
        game->errors.clear();
    }
}

TEST_F(Save, OnlyACloseThatCannotWriteTheLastChangesCallsThemLostAndFails) {
    struct Case {
        // `lost` is the text expected in the reason for the stop, or null where the close has to
        // succeed.
        std::vector<const char*> broken;
        const char* lost;
    };
    const Case kCases[]{
        // The save went by way of the preferences, which changed too, so both fail for one reason.
        {{kSaveFileName, kPreferencesFile}, "The save and the preferences: Cannot write"},
        // Its copy in the preferences holds the change, which the next start takes.
        {{kSaveFileName}, nullptr},
    };
    for (const auto& [broken, lost] : kCases) {
        SCOPED_TRACE(broken.size());
        FailingDisk& disk = StartServicesOnFailingDisk();
        for (const char* file : broken) disk.Break(FailingDisk::Operation::Rename, file);
        Progress().SetCoins(4321);
        Prefs().SetString("lastChange", "made");
        game->RunFrame();
        ExpectError("EXCEPTION :  The save was not written, and is tried again once a second: Cannot write");
        // Leaves the game and comes back, first by a pause and then by losing the focus. The disk
        // still refuses, but neither way may repeat the message or end the game, since the change
        // is still held in memory.
        for (const bool away : {true, false}) game->SetPaused(away);
        for (const bool away : {true, false}) game->SetFocus(!away);
        EXPECT_EQ(game->errors, std::vector<std::string>{}) << "the run of failures has had its message";
        EXPECT_FALSE(game->HasQuit());

        game->Quit();
        if (lost) {
            ExpectError("all that changed since the last write that succeeded is lost");
            EXPECT_THAT(game->StopReason(), testing::HasSubstr(lost));
        } else {
            EXPECT_EQ(game->StopReason(), "");
            // Starts again on the same folder. The save file still lacks the change, so 4321 can
            // only come from the copy in the preferences.
            StartServices();
            EXPECT_EQ(Progress().Coins(), 4321);
        }
    }
}

TEST_F(Save, ACloseTriesAFailedWriteOfTheSaveOnceMore) {
    FailingDisk& disk = StartServicesOnFailingDisk();
    // With both failures used up, only a further try within Quit can succeed.
    disk.Break(FailingDisk::Operation::Rename, kSaveFileName, 2);  // As the change comes, and at the close's first try.
    Progress().SetCoins(4321);
    ExpectError("EXCEPTION :  The save was not written");
    game->Quit();
    EXPECT_EQ(game->StopReason(), "");
    EXPECT_EQ(Saved().Coins, 4321);
}

TEST_F(Save, ACopyInThePreferencesIsTheSaveUntilItIsWrittenThrough) {
    for (const char* copy : {"not a record", "the record with more coins"}) {
        SCOPED_TRACE(copy);
        // Tells the two cases apart by their first letter: "not a record" begins with n, the other
        // does not.
        const bool isReadable = copy[0] != 'n';
        PrepareSave();
        PlayerData richer = Saved();
        richer.Coins = 900;
        const std::string pending = isReadable ? EncodeRecord(richer) : copy;
        Folder().Write("Preferences.json", Json{{"PendingSave", pending}, {"soundVolume", 0.5}}.dump());
        StartServices();
        if (!isReadable) ExpectError("copy in the preferences");
        // A readable copy wins over the save file, so 900 coins replace its 200. An unreadable one
        // is reported and dropped, and the file's 200 stand.
        EXPECT_EQ(Progress().Coins(), isReadable ? 900 : 200);
        // The start also writes the result through to the save file. Only the copy leaves the
        // preferences; the volume next to it must stay.
        EXPECT_EQ(Saved().Coins, Progress().Coins());
        const Json preferences = Json::parse(Folder().Read("Preferences.json"));
        EXPECT_FALSE(preferences.contains("PendingSave"));
        EXPECT_EQ(preferences["soundVolume"], 0.5);
    }
}

TEST_F(Save, ACopyDroppedWhileThePreferencesCannotBeWrittenNeverComesBackWithALaterOne) {
    PrepareSave();
    const auto writeACopy = [this](std::string_view copy) {
        Json preferences = Json::parse(Folder().Read(kPreferencesFile));
        preferences["PendingSave"] = copy;
        Folder().Write(kPreferencesFile, preferences.dump());
    };
    // A delivery note that came with a copy that cannot be read.
    Folder().Write(kPreferencesFile,
                   Json{{"DeliveredPurchases", "T1"}, {"PendingUndo", R"({"DeliveredPurchases":null})"}}.dump());
    writeACopy("not a record");
    StartServicesOnFailingDisk([](FailingDisk& disk) {
        // The first write of the preferences, which would drop the bad copy on the disk, fails
        // once. The save itself cannot be written at all, so the next change has to travel as a
        // copy again.
        disk.Break(FailingDisk::Operation::Rename, kPreferencesFile, 1);
        disk.Break(FailingDisk::Operation::Rename, kSaveFileName);
    });
    ExpectError("copy in the preferences");
    EXPECT_FALSE(Prefs().HasKey("DeliveredPurchases"));
    // Coins and preference are changed as one, so if the copy with the 900 coins is lost, "later"
    // has to go as well.
    PlayerProgressData::InOneWrite([] {
        Progress().SetCoins(900);
        Prefs().SetInt("later", 1);
    });
    // Longer than the one-second pause after a failure, so the preferences are tried again and
    // this time written.
    game->Wait(1.5);
    ASSERT_TRUE(Json::parse(Folder().Read(kPreferencesFile)).contains("PendingSave")) << "the later copy is written";
    ForgiveDiskFailures();
    // Destroys the game without Quit, so that the last attempts of a close do not take place.
    game.reset();  // As by a crash.
    writeACopy("not a record either");

    StartServices();
    ExpectError("copy in the preferences");
    // The first undo must still hold although a second copy has come since: the delivery note
    // stays away, "later" is taken back, and the coins are the 200 of the save file.
    EXPECT_FALSE(Prefs().HasKey("DeliveredPurchases"));
    EXPECT_FALSE(Prefs().HasKey("later"));
    EXPECT_EQ(Progress().Coins(), 200);
}

TEST_F(Save, RewardsOwedUnderEarlierVersionsArePaidOnceAtTheStart) {
    // They filed a new text under the fingerprint of the save that it went with, until both files were written.
    for (const bool isTheNextTextsSave : {false, true}) {
        PrepareSave();
        const std::string save = Folder().Read(kSaveFileName);
        // The hash of the save file's own bytes is the matching fingerprint; "7" is one that does
        // not match.
        const std::string fingerprint = isTheNextTextsSave ? std::to_string(std::hash<std::string_view>()(save)) : "7";
        Folder().Write(
            "Preferences.json",
            Json{{"SaveAnnex", "coins 5 "}, {"SaveAnnexNext", "coins 7 Hammer 1 "}, {"SaveAnnexNextFor", fingerprint}}
                .dump());
        const PlayerData expected = [&] {
            PlayerData record = Saved();
            // With a match the next text counts and pays 7 coins and a hammer, from 200 to 207
            // coins. Otherwise the older text counts and pays 5 coins, to 205.
            record.Coins += isTheNextTextsSave ? 7 : 5;
            record.B_Hammer += isTheNextTextsSave ? 1 : 0;
            return record;
        }();
        // The second start finds the debt settled and must not pay again.
        for (int start = 0; start < 2; ++start) {
            StartServices();
            EXPECT_EQ(Saved().Coins, expected.Coins) << isTheNextTextsSave;
            EXPECT_EQ(Saved().B_Hammer, expected.B_Hammer) << isTheNextTextsSave;
        }
    }
}

TEST_F(Save, OddValuesAreBroughtIntoRange) {
    // Each value is wrong in its own way: below zero, too large for an integer, an unknown key, an
    // area, an offer or a task that does not exist, and a decoration text that is too short and
    // ends in a letter.
    Folder().Write(kSaveFileName, EncryptString(R"({"Coins": -4, "Stars": 1e30, "MatchLevelNum": 0, "Unknown": [],
        "CurrentAreaID": 99, "CurrentlyRunningPrimaryOfferPack": 17, "TodoList": [{"TaskID": 40}, {"TaskID": 683}],
        "DecorOptionSelectedList": [{"AreaID": 77}, {"AreaID": 2, "DecorOptionStatus": "13x"}]})"));
    StartServices();

    // Starts from a new record and changes only what differs, so level 0 has to become the usual 1
    // and offer 17 the usual -1.
    PlayerData expected = NewPlayerRecord();
    expected.Coins = 0;
    expected.Stars = std::numeric_limits<int>::max();
    expected.CurrentAreaID = LastArea();
    expected.TodoList = {{Tasks::TaskID::A14_ROOFTOP_TABLE}};
    // Index 1 is area 2. The digits 1 and 3 are kept, while the x and the places that the text did
    // not reach are 0.
    expected.DecorOptionSelectedList[1].DecorOptionStatus.replace(0, 2, "13");
    expected.CountryCode = "NULL";
    EXPECT_TRUE(Saved() == expected);
}

TEST_F(Save, KeysAndPlacesThatNameNothingChangeNothing) {
    StartServices();
    const PlayerData before = Saved();
    // Neither name is a key to save under, the places run from 0 to 49, and NONE is neither an
    // area nor a timer. Each call has to be ignored without an error and without touching the
    // record.
    Progress().SaveValueInPlayerProgress("Coins", 5, true);
    Progress().SaveBoosterValueInPlayerProgress("None", 3, true);
    Progress().SaveDecorOption(AREAS::KITCHEN, 50, 2);
    Progress().SaveDecorOption(AREAS::KITCHEN, -1, 2);
    Progress().SaveDecorOption(AREAS::NONE, 0, 2);
    Progress().SetExpiryTime(GAME_TIMERS::NONE, game->Now());
    EXPECT_TRUE(Saved() == before);

    // The same kinds of call with valid names and the last valid place, to show that those above
    // were refused for their arguments. `true` adds, so 3 pinwheels become 5.
    Progress().SaveBoosterValueInPlayerProgress("Pinwheel", 2, true);
    Progress().SaveDecorOption(AREAS::KITCHEN, 49, 2);
    // The values are read after a new start, so they must have reached the disk.
    StartServices();
    EXPECT_EQ(Progress().B_PinWheel(), 5);
    EXPECT_EQ(Progress().GetDecorOptionSeletedID_(AREAS::KITCHEN, 49), 2);
}

}  // namespace

}  // namespace Corvella::Scripts
