/*
 * Judges a loaded level without playing it, by comparing what its targets ask with what its cells
 * and colours can supply. The size, target and cell checks run in that order and append to one
 * list of sentences, which goes back to the caller. An empty list means that none of them found a
 * fault, and the same sentence may appear more than once. The level is only read.
 */
#include "tools/player/level_check.h"

#include <map>

#include "board/pieces/overlap_item.h"
#include "level/data/level.h"

namespace Corvella::Scripts {
namespace {

/// Beyond this the pieces would be too small to tap on a 4:3 screen.
constexpr Vec2i kLargestBoard{10, 10};
constexpr int kEndless = 1000;

/// How much of its target one piece supplies, where that is not 1.
const std::map<std::string, int> kYields{
    {"CanStack", 9},          {"BottlesBox", 4},         {"BottlesBoxSingle", 4}, {"Aquarium", kEndless},
    {"DuckBubble", kEndless}, {"BalloonPump", kEndless}, {"BirdHouse", kEndless},
};

bool Holds(const LevelBlock& block, const std::string& kind) {
    const auto isKind = [&kind](Ref<Object> each) { return each && each->Name() == kind; };
    return isKind(block.prefab) || isKind(block.overlapBlockObject);
}

// An object with an overlay component is judged by its fixedItem alone; any other must carry an
// Item. An empty slot casts nothing.
bool CastsShadow(const LevelBlock& block) {
    const auto isFixed = [](Ref<Object> each) {
        const Ref<OverlapItem> overlay = each ? each->Get<OverlapItem>() : nullptr;
        return overlay ? overlay->fixedItem : each && each->Get<Item>()->fixedPosition;
    };
    return isFixed(block.prefab) || isFixed(block.overlapBlockObject);
}

// The picture is an index into the target's sprites. It selects the probability for Colors and the
// block colour for BallColored; other kinds get the same supply for each picture.
int Supply(const Level& level, const Target& target, int picture) {
    if (target.kind == "Colors") return level.ColorProbability.at(picture) > 0 ? kEndless : 0;
    const auto supplies = [&](const LevelBlock& block) {
        return Holds(block, target.kind) && (target.kind != "BallColored" || block.color == picture);
    };
    const int placed = static_cast<int>(std::ranges::count_if(level.Blocks, supplies));
    const bool dropsIn = target.target->spawnPercentageToSet && std::ranges::max(target.SpawnCount.chance.values) > 0;
    // The bottom row collects only if the board starts with something to collect.
    if (dropsIn && (placed > 0 || target.target->action != TargetActions::ReachBottom)) return kEndless;
    // Two CanStack cells supply 2 * 9 = 18, two cells of an unlisted kind 2.
    return placed * (kYields.contains(target.kind) ? kYields.at(target.kind) : 1);
}

void CheckTargets(const Level& level, std::vector<std::string>& faults) {
    const std::size_t counters = ExpandTargets(level.targets).size();
    if (counters < 1 || counters > 3) faults.push_back("it needs one to three targets");
    for (const Target& target : level.targets) {
        for (int picture = 0; picture < std::ssize(target.target->targetSprites); ++picture) {
            // A target counted from the field asks for just one piece here.
            const int wanted = target.target->countFromField ? 1 : target.count.values.at(picture);
            if (wanted > Supply(level, target, picture)) faults.push_back("the board cannot supply " + target.kind);
        }
    }
}

void CheckCells(const Level& level, std::vector<std::string>& faults) {
    std::vector<bool> shaded(level.size.x);
    for (int index = 0; index < std::ssize(level.Blocks); ++index) {
        const LevelBlock& block = level.Blocks[index];
        const int column = index % level.size.x;
        // Tested before this block's own shadow is added, so a fixed piece shades the later rows
        // of its column but not its own overlay. With nine columns, index 13 falls in column 4.
        if (block.type == BlocksTypes::Overlap && shaded[column]) faults.push_back("an overlay has no piece to lie on");
        if (CastsShadow(block)) shaded[column] = true;

        const bool needsItsColor = block.prefab && block.prefab->Get<Item>()->coloredObstacle;
        if (needsItsColor && level.ColorProbability.at(block.color) <= 0) faults.push_back("a colour is never dealt");
    }
}

}  // namespace

std::vector<std::string> FaultsOf(const Level& level) {
    std::vector<std::string> faults;
    if (level.size.x > kLargestBoard.x || level.size.y > kLargestBoard.y)
        faults.push_back("it does not fit the screen");
    CheckTargets(level, faults);
    CheckCells(level, faults);
    return faults;
}

}  // namespace Corvella::Scripts
