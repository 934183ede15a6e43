#pragma once

#include "board/piece_type.h"
#include "core/prelude.h"
#include "level/game_state.h"

namespace Corvella::Scripts {

struct PieceState {
    Vec2i cell;
    Vec2 point;  ///< Where to tap it, in screen pixels from the top left.
    std::string name;
    PIECE_TYPE type;
    int color;
    int group;  ///< The size of its group; 0 for a piece that cannot join one now.
    std::optional<std::string> overlay;
    bool falling;
    bool bonus;
    bool touchable;

    /// Whether a tap on it would be a move.
    bool IsMove() const { return touchable && (bonus || group >= 2); }
};

struct TargetState {
    int count;
    bool done;
};

/// A level as a player sees it.
struct LevelState {
    /// Nothing outside a level.
    static std::optional<LevelState> Read();

    /// The piece anchored on a cell, or null.
    const PieceState* At(Vec2i cell) const;

    int number;
    GameState state;
    int moves;
    Vec2i size;
    std::vector<TargetState> targets;
    std::vector<PieceState> pieces;
};

}  // namespace Corvella::Scripts
