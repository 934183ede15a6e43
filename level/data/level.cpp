/*
 * Reads a level file into a Level and rejects a broken one. The data first goes into a LevelFile,
 * which mirrors the spelling of the file and supplies defaults; Read then checks the numbers,
 * links the targets to their assets and turns the drawn rows into blocks through the legend. Each
 * failed check throws a DataError, which Level::Load turns into a warning and a null result.
 */
#include "level/data/level.h"

#include <map>

#include "engine/data/type.h"

namespace Corvella::Scripts {
namespace {

/// What each character of a drawn board stands for.
struct Legend {
    std::map<char, LevelBlock> blocks;
};

void Read(const Data& data, Legend& legend) {
    data.ForEachMember([&](const std::string& key, const Data& entry) {
        if (key.size() != 1) throw DataError("a legend's key is one character");
        // The map is not cleared first, so entries are added to those already there and replace
        // the ones with the same character.
        Read(entry, legend.blocks[key[0]]);
    });
}

/// A level as its file spells it.
struct LevelFile {
    static void Describe(Type<LevelFile>& type) {
        type.Field("num", &LevelFile::num)
            .Field("moves", &LevelFile::moves)
            .Field("colors", &LevelFile::colors)
            .Field("weights", &LevelFile::weights)
            .Field("stars", &LevelFile::stars)
            .Field("targets", &LevelFile::targets)
            .Field("legend", &LevelFile::legend)
            .Field("rows", &LevelFile::rows)
            .Field("simulationAggregate", &LevelFile::simulationAggregate);
    }

    int num = 0, moves = 20, colors = 4;
    // Optional, so that Read can tell a file without weights from one that gives them.
    std::optional<std::array<float, 6>> weights;
    std::vector<int> stars = StarsArray().thresholds;
    std::vector<Target> targets;
    // Starts as a copy of the shared legend, so a level needs to spell out only the characters it
    // adds or changes.
    Legend legend = Resources::Asset<Legend>("Settings/LevelLegend");
    std::vector<std::string> rows;
    std::vector<TSVParseObject> simulationAggregate;
};

void ReadBlocks(const LevelFile& file, Level& level) {
    level.size = Vec2i(file.rows.empty() ? 0 : file.rows[0].size(), file.rows.size());
    // A file without rows has a width of 0 and is turned away here as well.
    if (level.size.x < 1 || level.size.x > kMaxColumns) throw DataError("a board has 1 to 20 columns");
    for (const std::string& row : file.rows) {
        if (std::ssize(row) != level.size.x) throw DataError("the rows differ in length");
        for (const char symbol : row) {
            const auto block = file.legend.blocks.find(symbol);
            if (block == file.legend.blocks.end()) throw DataError(fmt::format("{} is not in the legend", symbol));
            // Cells are appended row by row, which puts a cell at x + y * width: column 2 of row 1
            // on a board 9 wide is block 11.
            level.Blocks.push_back(block->second);
        }
    }
}

/// The other cells of a large piece must be plain ones.
void CheckFootprint(const Level& level, Vec2i anchor) {
    const auto blockAt = [&](Vec2i cell) -> const LevelBlock& { return level.Blocks[cell.x + cell.y * level.size.x]; };
    const Vec2i size = blockAt(anchor).size;
    // The anchor is the top left cell and is skipped by starting at 1. For a 2 by 2 piece, i = 1,
    // 2, 3 gives the offsets (1, 0), (0, 1) and (1, 1); a 1 by 1 piece has nothing to check.
    for (int i = 1; i < size.x * size.y; ++i) {
        const Vec2i cell = anchor + Vec2i{i % size.x, i / size.x};
        // The bounds are tested before blockAt, which would otherwise read a cell of the next row
        // or run past the end of the list.
        if (cell.x >= level.size.x || cell.y >= level.size.y || blockAt(cell).type != BlocksTypes::Square) {
            throw DataError(fmt::format("no room for the piece in column {}, row {}", anchor.x, anchor.y));
        }
    }
}

}  // namespace

void TSVParseObject::Describe(Type<TSVParseObject>& type) {
    type.Field("id", &TSVParseObject::id)
        .Field("score", &TSVParseObject::score)
        .Field("stars", &TSVParseObject::stars)
        .Field("level", &TSVParseObject::level)
        .Field("colors", &TSVParseObject::colors)
        .Field("moves", &TSVParseObject::moves)
        .Field("fail", &TSVParseObject::fail)
        .Field("winChance", &TSVParseObject::winChance)
        .Field("runs", &TSVParseObject::runs);
}

int StarsArray::GetEarnedStars(int score) const {
    // A score equal to a threshold earns its star, so 200 against 100, 200 and 300 gives two. The
    // thresholds need not be sorted.
    return static_cast<int>(std::ranges::count_if(thresholds, [score](int threshold) { return threshold <= score; }));
}

const Level* Level::Load(int number) {
    try {
        // The caller gets a pointer to the shared asset and does not own it.
        return &Resources::Asset<Level>(Path(number));
    } catch (const DataError& error) {
        Log::Warning("Level {} cannot be loaded: {}", number, error.what());
        return nullptr;
    }
}

void Read(const Data& data, Level& level) {
    LevelFile file;
    Read(data, file);
    if (file.moves < 1) throw DataError("a level has at least one move");
    if (file.colors < 1 || file.colors > std::ssize(level.ColorProbability))
        throw DataError("a level has 1 to 6 colours");
    // The whole level is replaced, which also empties Blocks before ReadBlocks appends to it.
    level = {
        .num = file.num, .moves = file.moves, .colors = file.colors, .stars = {file.stars}, .targets = file.targets};

    level.simulationAggregate = file.simulationAggregate;
    // Without weights the colours in use are equally likely: 4 colours give 1, 1, 1, 1, 0, 0.
    // Weights from the file replace all six values, whatever the number of colours.
    std::fill_n(level.ColorProbability.begin(), file.colors, 1);
    if (file.weights) level.ColorProbability = *file.weights;
    for (Target& each : level.targets) each.target = &Resources::Asset<TargetScriptable>("Targets/" + each.kind);
    ReadBlocks(file, level);
    // This needs the finished board, since a large piece reaches into cells that are read after
    // its anchor.
    for (int i = 0; i < std::ssize(level.Blocks); ++i) CheckFootprint(level, {i % level.size.x, i / level.size.x});
}

}  // namespace Corvella::Scripts
