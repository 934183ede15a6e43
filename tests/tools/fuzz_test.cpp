// Whatever is in a file, its reader refuses it or makes something of it that the game can use.

#include <gtest/gtest.h>

#include "core/save/base64.h"
#include "core/save/player_progress_data.h"
#include "core/save/save_file.h"
#include "core/settings/game_settings.h"
#include "core/text/localization_service.h"
#include "engine/data/resources.h"
#include "home/areas/area_bundle.h"
#include "home/areas/asset_bundle_controller.h"
#include "home/story/load_conversations.h"
#include "home/tasks/task_list.h"
#include "level/data/level.h"
#include "platform/desktop/install_paths.h"
#include "tests/support/level_test.h"
#include "tests/support/mutator.h"
#include "tests/support/zip_writer.h"
#include "tools/monkey/invented_save.h"
#include "tools/monkey/monkey.h"

namespace Corvella::Scripts {
namespace {

constexpr char kPreferencesFile[] = "Preferences.json";

/// Nothing when the reader refuses.
template <class Reader>
auto Attempt(Reader read) -> std::optional<decltype(read())> {
    // Only standard exceptions count as a refusal; anything else thrown passes through and fails
    // the round.
    try {
        return read();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

class Fuzzed : public LevelTest {
protected:
    /// Bad rows of a table are logged, which is as it should be but would flood the output.
    static void IgnoreLog() {
        Log::SetSink([](Log::Level, std::string_view) {});
    }

    /// Plays a little, has the data folder damaged, and plays on.
    void PlayOnAfter(Mutator& mutator, const std::function<void(platform::Files&)>& damage) {
        // A new folder for each round, so that damage from one does not carry over to the next.
        const TempFolder data;
        const MonkeyOptions options{.seed = mutator.chance.Next(), .dataFolder = data.Path()};
        // Leaves behind the save and preferences that are then damaged. The second Monkey gets the
        // same options, and so goes on in the same folder.
        Monkey(options).ProveWayOn();
        platform::Files files(data.Path());
        damage(files);
        // Taken after the damage, so a failure shows the very contents that the second run started
        // from.
        SCOPED_TRACE(DecryptString(files.Read(kSaveFileName)) + files.Read(kPreferencesFile));
        EXPECT_NO_THROW(Monkey(options).ProveWayOn());
    }
};

TEST_F(Fuzzed, SaveIsRefusedOrComesBackUnchangedOnceRewritten) {
    Launch("");
    // A fixed seed: the undamaged save is the same in each round, and only the mutator varies.
    RandomStream chance(1);
    const std::string json = DecryptString(EncodeRecord(InventSave(chance)));
    Fuzz(300, [&](Mutator& mutator) {
        // Damage before encryption reaches the JSON reader, while damage after it tests the
        // decryption first.
        for (const std::string& file : {EncryptString(mutator.Any(json)), mutator.Bytes(EncryptString(json))}) {
            const auto record = Attempt([&] { return DecodeRecord(file); });
            if (!record) continue;
            // One check for four lower bounds: coins, hearts and stars of at least 0, and a level
            // number of at least 1.
            EXPECT_GE(std::min({record->Coins, record->Hearts, record->Stars, record->MatchLevelNum - 1}), 0);
            // What the reader accepted must survive writing and reading without a change, or a
            // player would lose something at each save.
            EXPECT_TRUE(DecodeRecord(EncodeRecord(*record)) == *record);
        }
    });
}

TEST_F(Fuzzed, SaveWithOddNumbersCanBePlayedOn) {
    Fuzz(2, [&](Mutator& mutator) {
        PlayOnAfter(mutator, [&](platform::Files& files) {
            const std::string json = DecryptString(files.Read(kSaveFileName));
            std::string file;
            do {
                // Three passes of one to seven attempts each. Each try starts from the intact
                // JSON, and the mutator's stream has moved on, so a refused file is followed by a
                // different one.
                file = EncryptString(mutator.Numbers(mutator.Numbers(mutator.Numbers(json))));
            } while (!Attempt([&] { return DecodeRecord(file); }));
            files.Write(kSaveFileName, file);
        });
    });
}

TEST_F(Fuzzed, PreferencesCanBePlayedOn) {
    Fuzz(2, [&](Mutator& mutator) {
        PlayOnAfter(mutator, [&](platform::Files& files) {
            files.Write(kPreferencesFile, mutator.Any(files.Read(kPreferencesFile)));
        });
    });
}

TEST_F(Fuzzed, PreferencesAlwaysLoadAndSave) {
    Fuzz(300, [](Mutator& mutator) {
        // On a memory disk, so that 300 rounds need no real files.
        platform::Files files("/memory", platform::MakeMemoryDisk());
        files.Write(kPreferencesFile, mutator.Any(R"({"soundVolume": -80, "RestLifeTimer": 12.5, "name": "Zoë"})"));
        platform::Preferences preferences(files);
        preferences.SetInt("new", 7);
        preferences.Save();
        // Read through a second object, so the value must have come from the file. Whatever the
        // damaged file held, it must not keep a new setting from being stored.
        EXPECT_EQ(platform::Preferences(files).GetInt("new"), 7);
    });
}

TEST_F(Fuzzed, TextTableCanBeShown) {
    StartFrom("2_MAP");
    IgnoreLog();
    const std::string table = Resources::Table("Localization/English").value();
    Fuzz(20, [&](Mutator& mutator) {
        std::string damaged = table;
        // Each pass appends up to 200 bytes of the intact table, so that truncation does not leave
        // little to read after ten passes. With 1000 bytes before the pass, bytes 500 to 699 of
        // the original are added.
        for (int i = 0; i < 10; ++i) damaged = mutator.Bytes(damaged) + table.substr(damaged.size() / 2, 200);
        // English supplies the intact text and French takes the damage, so switching to French
        // brings the damaged table into use.
        Resources::Content().OverrideFile("Localization/French.csv", damaged);
        LocalizationService::Instance->SetLocalization("French");
        game->Texts();
    });
}

TEST_F(Fuzzed, TaskTableAnswersForEveryRow) {
    Launch("");
    IgnoreLog();
    const std::string table = ReadTable("TasksFile");
    Fuzz(30, [&](Mutator& mutator) {
        TaskList tasks;
        // Numbers are always changed, and then either more numbers or raw bytes.
        tasks.Parse(mutator.Any(mutator.Numbers(table)));
        for (const TaskDataModel& row : tasks.TaskDataObj) {
            // The answers are not compared with anything: a row that survived parsing must merely
            // not make these calls throw, whatever area and task it names.
            tasks.GetNextSubAreaTaskToUnlock(row.Area, row.TaskID);
            tasks.UnlockAfterThisTaskComplete(row.Area, row.TaskID);
            tasks.GetTotalRequiredAreaStars(row.Area);
        }
    });
}

TEST_F(Fuzzed, StoryTableAnswersForEveryIndex) {
    StartFrom("2_MAP");
    IgnoreLog();
    const std::string table = ReadTable("Stories/A1_LIVINGROOM");
    Fuzz(30, [&](Mutator& mutator) {
        Resources::Content().OverrideFile("Stories/A1_LIVINGROOM.csv", mutator.Any(table));
        LoadConversations stories;
        stories.LoadResourceText(0);
        // Asks for each index an area can have, including those whose rows the damage has removed.
        for (int index = 0; index < Tasks::kIdsPerArea; ++index) stories.GetConversationText(index);
    });
}

TEST_F(Fuzzed, LevelIsRefusedOrCanBePlayed) {
    StartLevel(1);
    Fuzz(20, [&](Mutator& mutator) {
        // Draws from level 2 up to MatchLevelMax, as the upper end is left out. Level 1 is skipped
        // because its asset is the one that each round replaces.
        const int shipped = mutator.chance.Range(2, GameSettings::Load().MatchLevelMax + 1);
        const std::string file = mutator.Any(Resources::Content().ReadFile(Level::Path(shipped) + ".json"));
        SCOPED_TRACE(file);
        Resources::OverrideAsset(Level::Path(1), file);
        // A refusal is a valid outcome, so the round ends here without loading the scene.
        if (!Level::Load(1)) return;
        Record().SetMatchLevelNum(1);
        game->LoadScene("3_GAME");
        for (int taps = 0; taps < 10; ++taps) {
            game->Wait(0.6);
            // A damaged level may have no pieces, and there would be nothing to pick from.
            if (const auto pieces = Now().pieces; !pieces.empty()) game->Tap(mutator.chance.Pick(pieces).point);
        }
        // The log is not silenced in this test: a level that was accepted must also play without
        // logged errors.
        EXPECT_EQ(game->errors, std::vector<std::string>{});
    });
}

TEST_F(Fuzzed, BundleIsRefusedOrCanBeShown) {
    StartFrom("2_MAP");
    const int first = AssetBundleController::GetStartBundleAreaID();
    // The slash keeps areas apart: for area 2, "/a2" does not match a file ending in "/a12".
    const std::string name = AssetBundleController::GetAssetBundleName(first), leaf = fmt::format("/a{}", first);
    const auto host = platform::OpenFolders({platform::InstallPaths::Host()});
    const std::vector<std::string> hosted = host->List("");
    const auto shipped = std::ranges::find_if(hosted, [&](const std::string& file) { return file.ends_with(leaf); });
    ASSERT_NE(shipped, hosted.end());
    // Opened once and only read from, so each round starts from intact entries.
    const auto zip = platform::OpenZip(host->Read(*shipped), *shipped);

    Fuzz(10, [&](Mutator& mutator) {
        // Damage to the zip itself seldom gets past its checksums, so most rounds damage what is inside.
        if (mutator.chance.Range(0, 4) == 0) {
            platform::Files(folder.Path()).Write("bundle", mutator.Bytes(host->Read(*shipped)));
        } else {
            std::vector<std::pair<std::string, std::string>> entries;
            for (const std::string& entry : zip->List("")) {
                // Two in three JSON entries are damaged; the rest, and all other kinds of entry,
                // are copied as they are.
                const bool isDamaged = entry.ends_with(".json") && mutator.chance.Range(0, 3) > 0;
                entries.emplace_back(entry, isDamaged ? mutator.Any(zip->Read(entry)) : zip->Read(entry));
            }
            WriteZip(folder / "bundle", entries);
        }
        const auto bundle =
            Attempt([&] { return std::make_unique<AreaBundle>(platform::Files(folder.Path()).Read("bundle"), name); });
        if (!bundle) return;
        // Declared after the bundle, so this reference is released before the bundle that the area
        // came from.
        const Ref<Object> area = Instantiate((*bundle)->FirstAsset());
        game->Wait(0.1);
        game->Draw();
        area->DestroyNow();
        // One more frame while the bundle still exists, so that anything still relying on the
        // destroyed area shows up in this round.
        game->RunFrame();
    });
}

}  // namespace
}  // namespace Corvella::Scripts
