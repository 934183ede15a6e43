/*
 * Plays the board's cosmetic motions without moving any piece to another cell; the level start
 * punch and the rotation shake both end in the piece's PunchComplete.
 */
#include "board/field.h"

#include "board/pieces/overlap_item.h"
#include "engine/motion/animation.h"

namespace Corvella::Scripts {

// Clamps each axis to one step, so distance does not matter, and flips y because rows count
// downward: an offset of (3, -2) gives (0.6, 0.6).
Vec2 Field::GetPunchTarget(Vec2i direction) {
    constexpr float kStrength = 0.6f;
    return kStrength * Vec2(std::clamp(direction.x, -1, 1), -std::clamp(direction.y, -1, 1));
}

void Field::FieldPunchEffectAtPos(Vec2i cell) {
    for (Item* item : GetItems()) item->Punch(GetPunchTarget(item->pos - cell), 1);
}

Routine Field::FieldPunchLevelStartEffect() {
    constexpr float kDelayPerColumn = 0.07f;
    co_await Seconds(0.5f);
    const auto bounce = [](Item* item) {
        if (!item) return;
        // Column 5 starts 0.35 s after column 0, which makes a wave from left to right.
        const float delay = kDelayPerColumn * static_cast<float>(item->pos.x);
        item->Animate().Punch({0, 1}, 1).After(delay).Then([item] { item->PunchComplete(); });
    };
    std::ranges::for_each(GetItems(), bounce);
    std::ranges::for_each(overlapItems, bounce);
}

void Field::ShakeItemEffect(Item& item) {
    // A piece already falling or in a tween is left alone, so shakes do not stack.
    if (item.falling || item.isTweenInProgress) return;
    item.isTweenInProgress = true;
    item.Animate().ShakeRotation(15, 0.2f).Then([&item] { item.PunchComplete(); });
}

void Field::ShakeAllFieldItems(bool StopTween) {
    for (Item* item : GetItems()) {
        if (item->PieceType == PIECE_TYPE::BOOSTER_PINWHELL) continue;
        if (StopTween) {
            item->StopShiver();
        } else {
            item->Shiver(10, 2);
        }
    }
}

void Field::ScreenShockWaveEffect(ShockWaveSettings kind, Vec2 position) {
    ShockWaveManager::Instance->ShowShockWave(kind, position);
}

}  // namespace Corvella::Scripts
