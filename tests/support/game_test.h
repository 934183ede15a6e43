#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/save/player_data.h"
#include "tools/driver/driver.h"
#include "tools/driver/temp_folder.h"

class FailingDisk;

namespace Corvella::Scripts {

/// Plays the real game in a data folder of its own. A logged error that the test did not expect fails it.
class GameTest : public testing::Test {
protected:
    /// Starts the game, in no scene when `scene` is empty. One that is running is first ended as by a crash.
    void Launch(std::string scene = "0_LAUNCH");
    /// Writes a save for the next launch: that of a new player who has agreed to the terms, changed by `edit`.
    void PrepareSave(const std::function<void(PlayerData&)>& edit = {});
    /// Starts in the map or a level from such a save, as if Play had been pressed on the splash before.
    ///
    ///     StartFrom("2_MAP", [](PlayerData& save) { save.MatchLevelNum = 7; });
    void StartFrom(std::string scene, const std::function<void(PlayerData&)>& edit = {});
    /// What the save file holds now.
    PlayerData Saved() const;
    /// Ends the game as by a crash and empties the data folder, for a run from a new player.
    void Forget();
    /// Closes the game properly and starts it again after some time away.
    void Relaunch(std::string scene = "0_LAUNCH", std::chrono::seconds away = {});

    /// Waits until a tap would reach the button with this action or path ending, and taps it.
    void Click(std::string_view button);
    bool CanClick(std::string_view button) const { return game->FindButton(button).has_value(); }
    /// Whether a text that is showing contains these words.
    bool Shows(std::string_view words) const;
    /// Fails the test at once when the condition does not come true in time.
    void WaitFor(const std::function<bool()>& condition, double limit = 30);
    void WaitForScene(std::string_view name);
    int TimesPlayed(std::string_view sound) const;

    /// Coins, hearts and the seven boosters.
    using Goods = std::array<int, 9>;
    static Goods Owned();
    /// Plays `flow` once for every file operation that it makes, each time failing that one, and once for every rename,
    /// each time killing the game as it enters that one; each run begins with `setUp`. After each, the game is started
    /// again, twice, and must show the goods that the whole flow gave when `isDone`, and those from before it when not.
    void ForEveryMishap(const std::function<void()>& setUp, const std::function<void()>& flow,
                        const std::function<bool()>& isDone);

    /// Runs `setUp`, which launches the game, on a disk that can be made to fail later. It lasts as long as the game.
    FailingDisk& OnFailingDisk(const std::function<void()>& setUp);
    /// Accepts the errors that the failing disk has caused.
    void ForgiveDiskFailures();
    /// Accepts the logged errors that contain these words; there must be one.
    void ExpectError(std::string_view words);

    void TearDown() override;

    TempFolder folder;
    /// For the next launch.
    std::function<void(DriverOptions&)> configure;
    std::unique_ptr<Driver> game;

private:
    void Close();

    std::optional<platform::UtcTime> now_;
};

}  // namespace Corvella::Scripts
