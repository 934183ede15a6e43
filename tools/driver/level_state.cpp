/*
 * Copies the running level into plain values that stay as they were while the game goes on. Read
 * gathers the level's figures, its targets and one PieceState per item of the field; At searches
 * that copy, so it needs a new Read after frames have run.
 */
#include "tools/driver/level_state.h"

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "board/pieces/overlap_item.h"
#include "economy/counters/gui_counter.h"
#include "level/level_manager.h"
#include "level/targets/target_object.h"
#include "tools/driver/driver.h"

namespace Corvella::Scripts {
namespace {

PieceState StateOf(const Item& item) {
    const Ref<OverlapItem> overlay = item.overlapItem();
    return {
        .cell = item.pos,
        .point = Driver::PointOf(item.object().Position()),
        .name = item.object().Name(),
        .type = item.PieceType,
        .color = item.GetColor(),
        .group = item.CanJoinGroup() ? item.localMatches : 0,
        .overlay = overlay ? std::optional(overlay->object().Name()) : std::nullopt,
        .falling = item.falling,
        .bonus = item.bonus != nullptr,
        .touchable = item.touchable,
    };
}

}  // namespace

std::optional<LevelState> LevelState::Read() {
    const Ref<LevelManager> manager = LevelManager::Instance;
    if (!manager || !manager->levelLoaded) return std::nullopt;
    // The values fill the first members of LevelState by position, so their order in the struct
    // matters.
    LevelState level{manager->levelNum, manager->GetGameState(), manager->moves->GetValue(), manager->field->size};
    for (const Ref<TargetObject>& target : manager->targetObjects)
        level.targets.push_back({target->count, target->done});
    for (const Ref<Item>& item : manager->field->GetItems()) level.pieces.push_back(StateOf(*item));
    return level;
}

const PieceState* LevelState::At(Vec2i cell) const {
    const auto piece = std::ranges::find(pieces, cell, &PieceState::cell);
    // The pointer leads into `pieces` and holds only as long as this LevelState and its list stay
    // unchanged.
    return piece == pieces.end() ? nullptr : &*piece;
}

}  // namespace Corvella::Scripts
