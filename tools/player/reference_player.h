#pragma once

#include <optional>

#include "tools/driver/driver.h"

namespace Corvella::Scripts {

/// Plays a level by taps, as a fair player would: it sees only the board and the targets, and uses no boosters.
class ReferencePlayer {
public:
    enum class Outcome { Won, OutOfMoves, Stalled };

    explicit ReferencePlayer(Driver& game) : game_(game) {}

    /// Loads a level as someone who has seen every tutorial. The save must be open already.
    void Open(int level, std::uint64_t seed);
    /// Plays the level that is open until it is decided.
    Outcome PlayOut();
    int MovesMade() const { return movesMade_; }

    /// Whether the board has come to rest and would take a tap.
    static bool IsMyTurn();
    /// Where to tap for the best move; nothing when there is no move.
    static std::optional<Vec2> ChooseTap();

private:
    Driver& game_;
    int movesMade_ = 0;
};

}  // namespace Corvella::Scripts
