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

    int id = 0;
    int score = 0;
    int stars = 0;
    int level = 0;
    int colors = 0;
    int moves = 0;
    bool fail = false;
    int winChance = 0;  ///< In percent.
    int runs = 0;
};

/// A row of a designer's sheet of levels, as typed. Nothing reads it in play.
struct JsonLevelSettings {
    std::string level, colors, moves;
};

/// The templates of a designer's palette.
using PrefabList = std::vector<Ref<Object>>;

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
