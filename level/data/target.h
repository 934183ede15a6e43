#pragma once

#include <array>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace engine {
class Data;
}

namespace Corvella::Scripts {

inline constexpr int kMaxColumns = 20;

enum class TargetActions { Spread, ReachBottom, Destroy };

struct SpriteObject {
    Sprite icon;
    bool uiSprite = true;  ///< A target in its own right. The others count for each one that is.
};

/// A picture's name, or `{"icon": name, "uiSprite": false}`.
void Read(const Data& data, SpriteObject& sprite);

/// A kind of target: an asset in "Targets", shared by many levels.
struct TargetScriptable {
    static void Describe(Type<TargetScriptable>& type);

    TargetActions action = TargetActions::Destroy;
    bool countFromField = false;        ///< All that are on the board, in place of a number.
    bool spawnPercentageToSet = false;  ///< The template of the kind's name drops in with the refill.
    std::vector<SpriteObject> targetSprites;
    Ref<Object> prefab;
};

/// A number for each picture or column. A file gives a list, which may be short, or one number for all.
struct CountArray {
    std::array<int, kMaxColumns> values{};
};

void Read(const Data& data, CountArray& counts);

/// How the pieces of a target drop in, by column.
struct SpawnArray {
    static void Describe(Type<SpawnArray>& type);
    SpawnArray() { Identifier.values.fill(-1); }

    CountArray chance;  ///< In percent.
    bool isItemsSpawnLimitedToTargetCount = false;
    CountArray Identifier;  ///< The colour of a coloured balloon; below 0 for any.
};

struct Target {
    static void Describe(Type<Target>& type);

    std::string kind;  ///< The name of `target`.
    const TargetScriptable* target = nullptr;
    CountArray count;
    SpawnArray SpawnCount;
};

/// One counter of the target panel.
struct TargetSprite {
    std::vector<Sprite> sprites;  ///< The first is shown; all of them count.
    int count = 0;
    bool countFromField = false;
    Ref<Object> prefab;
};

std::vector<TargetSprite> ExpandTargets(const std::vector<Target>& targets);

}  // namespace Corvella::Scripts
