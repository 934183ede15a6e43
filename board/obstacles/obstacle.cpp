/*
 * Gives obstacles the shared steps for handing a hit on to Item, showing damage and asking the
 * level about its targets. A kind with rules of its own applies them first and calls PassHit once
 * Item should act. The target and colour queries go through LevelManager::Instance, which must
 * exist by then.
 */
#include "board/obstacles/obstacle.h"

#include "board/pieces/color_component.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/motion/animation.h"
#include "level/data/level.h"
#include "level/level_manager.h"
#include "level/targets/target_object.h"

namespace Corvella::Scripts {

void Obstacle::PassHit(const Hit& hit) {
    // Item::DestroyItemStart turns away a piece marked as hit this move. Zero lifts the mark, and
    // Item then sets it again.
    latestMoveCounter = 0;
    Item::DestroyItemStart(hit);
}

void Obstacle::PassHitAndLog(const Hit& hit) {
    PassHit(hit);
    Log::Info("DestroyItemStart --- ACTUAL DESTORY ITEM START ");
}

void Obstacle::ShowStage(const std::vector<Sprite>& stages, int stage) {
    sr.at(0)->sprite = stages.at(stage);
    Flinch();
    ShowDestroyEffect({});
}

void Obstacle::Flinch() { Animate(*object().Child(0)).PunchScale({0.22f, -0.18f}, 0.35f); }

void Obstacle::SendToTargets(const Sprite& sprite) {
    LevelManager::Instance->DestroySpriteEvent(sprite, object().Position(), *this);
}

bool Obstacle::IsWanted(const Sprite& sprite) {
    const Ref<TargetObject> target = LevelManager::Instance->FindTarget(sprite);
    return target && !target->IsDone();
}

std::optional<int> Obstacle::PlayableColorFrom(int first) {
    constexpr float kRare = 0.2f;
    // The weight must be above kRare: with weights 0.1, 0.5, 0.2 and first = 2, colours 2 and 0
    // fail and 1 is returned.
    return ColorGenerator::FirstColorFrom(LevelManager::Instance->level->ColorProbability, first, kRare);
}

void Obstacle::ReactToAnyColor(bool any) {
    nonColoredObstacle = any;
    coloredObstacle = !any;
}

}  // namespace Corvella::Scripts
