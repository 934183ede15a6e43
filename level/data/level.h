#pragma once

#include "level/data/level_block.h"
#include "level/data/target.h"

namespace Corvella::Scripts {

/// The scores at which stars are earned.
struct StarsArray {
    int GetEarnedStars(int score) const;

    std::vector<int> thresholds{100, 200, 300};
};

/// How the reference player fared when the level was tuned. Nothing reads it in play.
struct TSVParseObject {
    static void Describe(Type<TSVParseObject>& type);

    int level = 0;
    int moves = 0;
    int winChance = 0;  ///< In percent.
    int runs = 0;
};

/// One level, as docs/levels.md describes its file.
struct Level {
    static std::string Path(int number) { return "Levels/Level_" + std::to_string(number); }
    /// Null when the file is missing or invalid; the reason is logged as a warning.
    static const Level* Load(int number);

    int num = 0;
    int moves = 20;
    int colors = 4;
    Vec2i size{};
    StarsArray stars;
    std::vector<Target> targets;
    std::vector<LevelBlock> Blocks;  ///< Row by row from the top.
    std::array<float, 6> ColorProbability{};
    std::vector<TSVParseObject> simulationAggregate;
};

void Read(const Data& data, Level& level);

}  // namespace Corvella::Scripts
