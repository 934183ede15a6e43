#pragma once

#include "core/save/player_progress_data.h"
#include "tests/support/level_test.h"

namespace Corvella::Scripts {

/// Plays the way from the map into levels and back, as a player whom no story, tutorial or offer interrupts.
class JourneyTest : public LevelTest {
protected:
    /// Opens the map with `file` as the current level and the next. `prepare` runs just before.
    void OpenMap(int level, const std::string& file = kEndless, const std::function<void()>& prepare = {});
    /// From the map through the play popup until the level is in play.
    void Play();
    /// Taps twice in quick succession.
    void DoubleClick(std::string_view button);
    void PressBack();

    /// Two moves, and far more to collect than they can.
    static constexpr char kEndless[] = R"({"moves": 2, "colors": 2, "targets": [{"kind": "Colors", "count": [900]}],
        "rows": ["rrbbr", "bbrrb", "rrbbr", "bbrrb", "rrbbr"]})";
    /// Won by the first tap on the top left piece, with three moves left.
    static constexpr char kEasy[] = R"({"moves": 4, "targets": [{"kind": "Colors", "count": [2]}],
        "rows": ["rrbbg", "bbggb", "ggbbg", "bbggb", "ggbbg"]})";
};

}  // namespace Corvella::Scripts
