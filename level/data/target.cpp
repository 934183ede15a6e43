/*
 * Reads the targets of a level and the kinds they refer to, and expands them into entries that
 * each hold pictures and a count. Several values have a short spelling: a picture may be plain
 * text, and a count may be one number instead of a list. ExpandTargets needs each target's pointer
 * to its kind, which the level's reader fills in.
 */
#include "level/data/target.h"

#include "engine/data/type.h"

namespace Corvella::Scripts {

void Read(const Data& data, SpriteObject& sprite) {
    if (data.IsText()) return Read(data, sprite.icon);
    // Without an "icon" member, the whole value is read as the icon.
    Read(data.Find("icon").value_or(data), sprite.icon);
    if (const auto shown = data.Find("uiSprite")) sprite.uiSprite = shown->AsBool();
}

void TargetScriptable::Describe(Type<TargetScriptable>& type) {
    type.Field("action", &TargetScriptable::action)
        .Field("countFromField", &TargetScriptable::countFromField)
        .Field("spawnPercentageToSet", &TargetScriptable::spawnPercentageToSet)
        .Field("targetSprites", &TargetScriptable::targetSprites)
        .Field("prefab", &TargetScriptable::prefab);
}

void Read(const Data& data, CountArray& counts) {
    if (data.IsNumber()) return counts.values.fill(data.AsInt());
    if (data.Size() > counts.values.size()) data.Expected(fmt::format("at most {} numbers", counts.values.size()));
    // A shorter list leaves the remaining slots unchanged, so [3, 5] sets just the first two.
    for (std::size_t i = 0; i < data.Size(); ++i) counts.values[i] = data[i].AsInt();
}

void SpawnArray::Describe(Type<SpawnArray>& type) {
    type.Field("chance", &SpawnArray::chance)
        .Field("limited", &SpawnArray::isItemsSpawnLimitedToTargetCount)
        .Field("color", &SpawnArray::Identifier);
}

void Target::Describe(Type<Target>& type) {
    // Only the kind's name is read here; the target pointer is no field of the file.
    type.Field("kind", &Target::kind).Field("count", &Target::count).Field("spawn", &Target::SpawnCount);
}

std::vector<TargetSprite> ExpandTargets(const std::vector<Target>& targets) {
    std::vector<TargetSprite> entries;
    for (const Target& target : targets) {
        const TargetScriptable& kind = *target.target;
        std::vector<Sprite> pictures;
        for (std::size_t i = 0; i < kind.targetSprites.size(); ++i) {
            // A picture and its count share an index, and at() throws if a kind has more pictures
            // than there are counts.
            const int count = target.count.values.at(i);
            // A count of 0 drops the picture, unless the kind sets countFromField.
            if (count == 0 && !kind.countFromField) continue;
            pictures.push_back(kind.targetSprites[i].icon);
            if (!kind.targetSprites[i].uiSprite) continue;
            // Each picture with uiSprite makes one entry, joined by all the kind's pictures
            // without it. Given A and B with the flag, C without it and counts 5, 0, 0, the result
            // is one entry of A and C with count 5.
            for (const SpriteObject& other : kind.targetSprites) {
                if (!other.uiSprite) pictures.push_back(other.icon);
            }
            entries.push_back({std::move(pictures), count, kind.countFromField, kind.prefab});
            // A vector that has been moved from has no guaranteed content, so it is emptied before
            // the next entry.
            pictures.clear();
        }
    }
    return entries;
}

}  // namespace Corvella::Scripts
