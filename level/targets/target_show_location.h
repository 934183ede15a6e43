#pragma once

namespace Corvella::Scripts {

/// Where a row of target widgets stands.
enum class TARGET_SHOWLOCATION {
    NONE,
    LEVEL_START,
    OUT_OF_MOVE,
    LEVEL_FAIL,
    OBJECTIVE_BANNER,
    GAMEPLAY_HUD,
    LEVEL_WIN_NEXT,
};

}  // namespace Corvella::Scripts
