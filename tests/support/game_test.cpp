/*
 * Starts, stops and restarts the game for the tests, and offers steps that act on its screen or
 * its save. At most one game runs at a time in the fixture, and closing it checks that no
 * unexpected error was reported. The clock is carried from one game to the next, while the data
 * folder keeps the save. The last part repeats a flow with the disk failing at one point after
 * another.
 */
#include "tests/support/game_test.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/save/save_file.h"
#include "tests/support/failing_disk.h"

namespace Corvella::Scripts {
namespace {

bool Contains(std::string_view text, std::string_view words) { return text.find(words) != std::string_view::npos; }

}  // namespace

void GameTest::Launch(std::string scene) {
    Close();
    DriverOptions options;
    options.dataFolder = folder.Path();
    options.firstScene = std::move(scene);
    if (configure) configure(options);
    // Applied after configure, so once a game has been closed its clock takes precedence over any
    // time set there.
    options.now = now_.value_or(options.now);
    game = std::make_unique<Driver>(std::move(options));
}

void GameTest::PrepareSave(const std::function<void(PlayerData&)>& edit) {
    // A new record takes its hearts and boosters from the settings, which need a running engine.
    Launch("");
    PlayerData record = NewPlayerRecord();
    Close();
    record.isPrivacyTermsAccepted = 1;
    record.PlayerLanguageSelected = "ENGLISH";
    if (edit) edit(record);
    platform::Files(folder.Path()).Write(kSaveFileName, EncodeRecord(record));
}

void GameTest::StartFrom(std::string scene, const std::function<void(PlayerData&)>& edit) {
    PrepareSave(edit);
    Launch(std::move(scene));
    Prefs().SetInt(Pref::kIsSplashShowing, 0);
    Prefs().SetInt(Pref::kWasPlayButtonClickedOnSplash, 1);
    game->RunFrame();
}

// Reads the file, not the running game's record, so it shows only what has been written.
PlayerData GameTest::Saved() const { return DecodeRecord(platform::Files(folder.Path()).Read(kSaveFileName)); }

void GameTest::Forget() {
    Close();
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove_all(entry);
}

void GameTest::Relaunch(std::string scene, std::chrono::seconds away) {
    game->Quit();
    // The skipped time reaches the next game because Close, called by Launch, keeps the old game's
    // clock.
    game->SkipTime(away);
    Launch(std::move(scene));
}

void GameTest::Click(std::string_view name) {
    constexpr double kPatience = 30, kLookEvery = 0.1;
    for (double waited = 0; waited < kPatience; waited += kLookEvery) {
        const auto button = game->FindButton(name);
        // One that is still sliding in would be gone from under the finger by the release.
        game->Wait(button ? 0.03 : kLookEvery);
        const auto again = button ? game->FindButton(name) : std::nullopt;
        // Two looks must find the button within 2 units of the same place. One that slid 10 units
        // in between is looked for again.
        if (again && Distance(again->point, button->point) <= 2) return game->Tap(again->point);
    }
    throw std::runtime_error(fmt::format("no button {} came within reach {}", name, game->DescribeScreen()));
}

bool GameTest::Shows(std::string_view words) const {
    return std::ranges::any_of(game->Texts(), [words](const TextState& each) { return Contains(each.text, words); });
}

void GameTest::WaitFor(const std::function<bool()>& condition, double limit) {
    if (!game->WaitUntil(condition, limit)) throw std::runtime_error("waited in vain " + game->DescribeScreen());
}

void GameTest::WaitForScene(std::string_view name) {
    WaitFor([name] { return Scenes::Active() == name; });
}

int GameTest::TimesPlayed(std::string_view sound) const {
    // The slash makes the whole file name count: "pop" does not match "/bigpop.ogg".
    const std::string file = fmt::format("/{}.ogg", sound);
    return std::ranges::count_if(game->speaker.played, [&](const auto& each) { return each.file.ends_with(file); });
}

void GameTest::ExpectError(std::string_view words) {
    const auto accepted =
        std::erase_if(game->errors, [words](const std::string& each) { return Contains(each, words); });
    EXPECT_GT(accepted, 0u) << "no error mentions " << words;
}

void GameTest::TearDown() { Close(); }

void GameTest::Close() {
    if (!game) return;
    EXPECT_EQ(game->errors, std::vector<std::string>{});
    // Errors and clock have to be read before the game is destroyed.
    now_ = game->Now();
    game.reset();
}

// Runs the flow with the first operation failing, then the second, and so on, until one run ends
// without reaching the chosen point; then the same with renames. A flow with 3 renames is run 4
// times, and the undisturbed last run must change the goods. The flow must not relaunch the game,
// whose disk is still asked afterwards.
void GameTest::ForEveryMishap(const std::function<void()>& setUp, const std::function<void()>& flow,
                              const std::function<bool()>& isDone) {
    for (const bool isKilled : {false, true}) {
        bool isReached = true;
        for (int n = 1; isReached; ++n) {
            SCOPED_TRACE(fmt::format("{} {}", isKilled ? "killed at rename" : "failing at operation", n));
            Forget();
            FailingDisk& disk = OnFailingDisk(setUp);
            const Goods before = Owned();
            // Armed after the setup, so the count starts with the flow's own operations.
            isKilled ? disk.DieAtRename(n) : disk.FailAt(n);
            flow();
            const Goods after = Owned();
            isReached = isKilled ? disk.HasDied() : disk.HasFailed();
            if (!isReached) {
                EXPECT_NE(after, before) << "The flow gave nothing";
            }
            ForgiveDiskFailures();
            // The second start shows that whatever the first one recovered is not granted again.
            // Either all of the flow's outcome is there or none of it.
            for (int start = 0; start < 2; ++start) {
                Launch("2_MAP");
                game->Wait(1);
                EXPECT_EQ(Owned(), isDone() ? after : before);
            }
        }
    }
}

// The setup has to launch the game, because that creates the disk; after several launches the last
// disk is returned. The game owns it, so the reference ends with that game.
FailingDisk& GameTest::OnFailingDisk(const std::function<void()>& setUp) {
    FailingDisk* disk = nullptr;
    configure = [&disk](DriverOptions& options) { options.disk.reset(disk = new FailingDisk); };
    setUp();
    // The function refers to a local variable and must not outlive this call.
    configure = {};
    return *disk;
}

void GameTest::ForgiveDiskFailures() {
    // A system_error's text ends with its category's message, which is how the simulated failures
    // are told from real ones.
    std::erase_if(game->errors, [](const std::string& error) { return error.ends_with("The disk failed"); });
}

GameTest::Goods GameTest::Owned() {
    const PlayerProgressData& record = Record();
    return {record.Coins(),    record.Hearts(),    record.B_Rocket(), record.B_Bomb(),  record.B_PinWheel(),
            record.B_Hammer(), record.B_Torpedo(), record.B_Pot(),    record.B_Random()};
}

}  // namespace Corvella::Scripts
