#pragma once

#include "level/level_manager.h"
#include "tests/support/game_test.h"
#include "tools/driver/level_state.h"

namespace Corvella::Scripts {

/// Plays levels in the real scene, as a player who has seen every tutorial.
class LevelTest : public GameTest {
protected:
    /// Launches the game and enters a level, shipped or else given as the text of its file. `prepare` runs just before.
    void OpenLevel(int number, const std::string& file = "", const std::function<void()>& prepare = {});
    /// The same, and waits until it is in play.
    void StartLevel(int number, const std::string& file = "", const std::function<void()>& prepare = {});
    /// Enters a level in the game that is running, which is quicker than a launch for each.
    void EnterLevel(int number, const std::function<void()>& prepare = {});

    static LevelManager& Manager() { return *LevelManager::Instance; }
    static LevelState Now() { return LevelState::Read().value(); }
    void WaitForState(GameState state);
    void TapCell(int column, int row);
    /// Waits until nothing on the board has moved for a moment.
    void Settle();

    static void ExpectSoundBoard();
    /// Taps as fast as taps are accepted until the level is won or out of moves, checking the board between bursts.
    void PlayAtRandom(std::uint64_t seed);
};

}  // namespace Corvella::Scripts
