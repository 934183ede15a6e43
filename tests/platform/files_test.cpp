/*
 * Checks that what the game stores survives failures, restarts and growth. Most of the tests work
 * in a fresh temporary folder, often with one Files object on a disk told to fail and a plain one
 * on the same folder to see what really arrived. Preferences, the log and the analytics are then
 * tested on top of such files, each by reading back what it left. Time is passed in where it
 * matters, so no test has to sleep.
 */
#include "platform/files.h"

#include <gmock/gmock.h>

#include "platform/analytics.h"
#include "platform/desktop/data_folder.h"
#include "platform/desktop/log_file.h"
#include "platform/preferences.h"
#include "tests/support/failing_disk.h"
#include "tools/driver/temp_folder.h"

namespace platform {
namespace {

using namespace testing;

struct DataFolder : Test {
    TempFolder folder;
    Files files{folder.Path()};
};

TEST_F(DataFolder, AWriteIsWholeWhicheverOperationFails) {
    std::vector<std::string> held;  // What the file held after a write that failed at each operation in turn.
    // Fails the first operation, then the second and so on, until a write gets through without
    // reaching the failing one. The old record is put back first each time, so a run shows its own
    // effect only.
    for (int failing = 1;; ++failing) {
        files.Write("save", "old record");
        auto owned = std::make_unique<FailingDisk>();
        FailingDisk& disk = *owned;
        Files fragile(folder.Path(), std::move(owned));
        disk.FailAt(failing);
        try {
            fragile.Write("save", "the new record");
        } catch (const std::runtime_error& failure) {
            held.push_back(files.Read("save"));
            // The slash binds tighter than the plus, so the path is joined before the message is
            // put together.
            EXPECT_EQ(failure.what(), "Cannot write " + folder / "save" + ": The disk failed");
        }
        if (!disk.HasFailed()) break;
    }
    // There must be at least one failure before the rename and one after it; this also keeps
    // back() off an empty list.
    ASSERT_GE(held.size(), 2u);
    EXPECT_EQ(held.back(), "the new record") << "only the folder's sync comes after the rename";
    held.pop_back();
    EXPECT_THAT(held, Each(Eq("old record")));
    EXPECT_EQ(files.Read("save"), "the new record");
    // No temporary file may be left behind, not even by the failed writes.
    EXPECT_THAT(folder.Names(), ElementsAre("save"));
}

TEST_F(DataFolder, AWriteIsDoneOnlyOnceItsRenameWouldSurviveALossOfPower) {
    // Touches no real file and only notes the order of the calls. Flushing before the rename keeps
    // the final name from pointing at data that is not on the disk yet, and flushing the folder
    // makes the rename itself last.
    struct Recording : Disk {
        bool Exists(const std::string&) override { return false; }
        std::string Read(const std::string&) override { return ""; }
        void Append(const std::string& path, std::string_view) override { steps.push_back("append " + path); }
        void Flush(const std::string& path) override { steps.push_back("flush " + path); }
        void Rename(const std::string& from, const std::string& to) override {
            steps.push_back("rename " + from + " " + to);
        }
        void FlushFolder(const std::string& path) override { steps.push_back("flush the folder of " + path); }
        void Remove(const std::string&) override {}
        std::vector<std::string> steps;
    };
    auto owned = std::make_unique<Recording>();
    const Recording& disk = *owned;
    Files data("/data", std::move(owned));
    data.Write("save", "record");
    EXPECT_THAT(disk.steps, ElementsAre("append /data/save.tmp", "flush /data/save.tmp",
                                        "rename /data/save.tmp /data/save", "flush the folder of /data/save"));
}

TEST_F(DataFolder, MemoryBehavesLikeTheDisk) {
    Files memory("memory", MakeMemoryDisk());
    for (Files* each : {&files, &memory}) {
        each->Write("a", "1");
        each->Append("a", "2");
        each->Write("b", "");
        // The target already exists and is empty, so reading "12" from it below shows that a
        // rename replaces it.
        each->Rename("a", "b");
        // The file has just been renamed away, so removing what is not there must not throw on
        // either disk.
        each->Remove("a");
        EXPECT_EQ(each->Read(each->Folder() + "/b"), "12");
        EXPECT_FALSE(each->Exists("a"));
        EXPECT_FALSE(each->Exists(""));
        EXPECT_THAT([&] { each->Read("a"); }, Throws<std::system_error>());
        EXPECT_THAT([&] { each->Rename("a", "b"); },
                    ThrowsMessage<std::system_error>(StartsWith("Cannot rename " + each->PathOf("a") + ": ")));
    }
}

TEST_F(DataFolder, PreferencesKeepTheirTypesAcrossRuns) {
    Preferences first(files);
    first.SetInt("int", -1);
    first.SetFloat("float", 2);
    first.SetString("text", "é\n");
    first.SetInt("gone", 1);
    first.Save();
    first.DeleteKey("gone");
    first.Save();

    const Preferences second(files);
    EXPECT_EQ(second.GetInt("int"), -1);
    EXPECT_EQ(second.GetFloat("float"), 2);
    EXPECT_EQ(second.GetString("text"), "é\n");
    // A value read as another type gives the fallback, even though the stored 2 is a whole number.
    EXPECT_EQ(second.GetInt("float", 7), 7);
    EXPECT_FALSE(second.HasKey("gone"));
}

TEST_F(DataFolder, PreferencesThatFailedOrWereHeldGoOutWithTheNextSaveASecondLaterOrTheLastAttemptAtOnce) {
    auto owned = std::make_unique<FailingDisk>();
    FailingDisk& disk = *owned;
    Files fragile(folder.Path(), std::move(owned));
    UtcTime now{};
    // The clock reads the local variable, so adding to it moves time for the preferences.
    Preferences preferences(fragile, [&now] { return now; });
    const auto attempts = [&disk] { return disk.Attempts(FailingDisk::Operation::Rename, "Preferences.json"); };
    preferences.SetInt("a", 1);
    disk.Break(FailingDisk::Operation::Rename, "Preferences.json", 1);
    // Write reports a failure by throwing, while the Save further down meets the same failure
    // without doing so.
    EXPECT_ANY_THROW(preferences.Write());
    now += std::chrono::milliseconds(999);
    // One millisecond short of the full second, so no new attempt is made and the count stays at
    // 1.
    preferences.Save();
    EXPECT_EQ(attempts(), 1);
    now += std::chrono::milliseconds(1);
    // The second is over now, but while held neither Save nor SaveLast may create the file.
    preferences.SetHeld(true);
    preferences.Save();
    preferences.SaveLast();
    EXPECT_FALSE(files.Exists("Preferences.json"));

    preferences.SetHeld(false);
    preferences.Save();
    EXPECT_FALSE(preferences.HasChanges());
    EXPECT_EQ(Preferences(files).GetInt("a"), 1);

    preferences.SetInt("a", 2);
    disk.Break(FailingDisk::Operation::Rename, "Preferences.json", 1);
    preferences.Save();
    // The clock has not moved since the failed Save, so another Save would still wait. SaveLast
    // tries at once, and its empty result means that it succeeded.
    EXPECT_EQ(preferences.SaveLast(), std::nullopt);
    EXPECT_EQ(attempts(), 2);
    EXPECT_EQ(Preferences(files).GetInt("a"), 2) << "the last attempt does not wait";
}

TEST_F(DataFolder, PreferencesCanTakeBackWhatChangedSinceTheirFileWasWritten) {
    Preferences preferences(files);
    preferences.SetInt("changed", 1);
    preferences.SetString("deleted", "x");
    preferences.SetFloat("kept", 0.5f);
    preferences.Write();
    preferences.SetInt("changed", 2);
    preferences.DeleteKey("deleted");
    preferences.SetInt("added", 3);
    // Holds the written state of the three keys that differ from the file: changed is 1, deleted
    // is "x" and added is absent. Restoring it therefore also undoes the 4 set afterwards.
    const std::string before = preferences.WrittenValuesOfChanges();
    preferences.SetInt("changed", 4);
    preferences.Restore(before);
    // Text that cannot be used must change nothing and must not throw.
    preferences.Restore("not an object");
    EXPECT_EQ(preferences.GetInt("changed"), 1);
    EXPECT_EQ(preferences.GetString("deleted"), "x");
    EXPECT_EQ(preferences.GetFloat("kept"), 0.5f);
    EXPECT_FALSE(preferences.HasKey("added"));
}

TEST_F(DataFolder, BrokenPreferencesAreSetAsideWithoutOverwritingEachOther) {
    // The first text is cut short, and the second is valid JSON but not an object. Both must load
    // as empty preferences, and the second file has to take the next free number.
    for (const char* broken : {"{\"a\": 1", "[1]"}) {
        files.Write("Preferences.json", broken);
        EXPECT_FALSE(Preferences(files).HasKey("a"));
    }
    EXPECT_EQ(files.Read("Preferences.json.broken-1"), "{\"a\": 1");
    EXPECT_EQ(files.Read("Preferences.json.broken-2"), "[1]");
}

TEST_F(DataFolder, HoldsOneGameAtATimeAndMustBeWritable) {
    // Takes the lock and lets it go on return, so it can be tried both while another is held and
    // after that one is gone.
    const auto lock = [this] { FolderLock held(folder / "new/data"); };
    {
        const FolderLock first(folder / "new/data");
        EXPECT_THAT(lock, ThrowsMessage<std::exception>(HasSubstr("Another game")));
    }
    EXPECT_NO_THROW(lock());
    // A folder cannot be made beneath a regular file, so this path fails whatever the user's
    // rights are.
    files.Write("file", "");
    EXPECT_THAT([this] { FolderLock held(folder / "file/data"); },
                ThrowsMessage<std::exception>(HasSubstr("Cannot write")));
}

TEST_F(DataFolder, TheLogIsCappedAndKeepsTheLatestLines) {
    const Log::Sink sink = MakeLogFile(folder / "log", 500);
    // A hundred lines of at least 8 bytes exceed the cap of 500, so older ones must move to
    // log.old or be dropped.
    for (int line = 0; line < 100; ++line) sink(Log::Level::Info, std::to_string(line));
    EXPECT_THAT(files.Read("log"), AllOf(EndsWith("info: 99\n"), SizeIs(Le(500))));
    EXPECT_THAT(folder.Names(), ElementsAre("log", "log.old"));
}

TEST_F(DataFolder, AnalyticsAreCappedAndKeepTheLatestEvents) {
    // These 301 bytes from an earlier run count towards the cap too. An event takes about 53
    // bytes, so nine fill a file and the hundred replace the old one several times, until no x is
    // left in it.
    files.Append(kAnalyticsFile, std::string(300, 'x') + '\n');
    const auto analytics = MakeAnalyticsFile(files, 500);
    for (int level = 0; level < 100; ++level) analytics->SendProgression("Start", std::to_string(level));
    EXPECT_THAT(files.Read(kAnalyticsFile), AllOf(EndsWith("\"name\":\"99\"}\n"), SizeIs(Le(500))));
    EXPECT_THAT(files.Read(std::string(kAnalyticsFile) + ".old"), AllOf(Not(HasSubstr("xxx")), SizeIs(Le(500))));
    EXPECT_THAT(folder.Names(), ElementsAre(kAnalyticsFile, std::string(kAnalyticsFile) + ".old"));
}

}  // namespace
}  // namespace platform
