#include "board/obstacles/simple_obstacles.h"

#include "board/field.h"
#include "engine/motion/animator.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

void Box::DestroyItemStart(const Hit& hit) {
    animator->SetTrigger("fish");
    Item::DestroyItemStart(hit);
}

void CollectAtGridBottom::OnStart() {
    isOverlapCount = isOverlapItemToDestory() ? 1 : 0;
    if (isOverlapCount > 0) destroyOnBottomRow = nonColoredObstacle = true;
}

void CollectAtGridBottom::DestroyItemStart(const Hit& hit) {
    nonColoredObstacle = false;
    destroyOnBottomRow = true;
    const bool wasCaged = --isOverlapCount == 0;
    PassHit(hit);
    if (!wasCaged) return;
    latestMoveCounter = 0;
    CheckForAlreadyAtBottom();
}

void CollectAtGridBottom::CheckForAlreadyAtBottom() {
    if (isOverlapItemToDestory() || !destroyOnBottomRow || !Field::Instance->IsBottom(pos, size)) return;
    latestMoveCounter = LevelManager::Instance->moveCounter - 1;
    CheckStopFallManually();
}

void ColoredItemMatchDestory::OnStart() {
    if (isOverlapItemToDestory()) ReactToAnyColor(true);
}

void ColoredItemMatchDestory::DestroyItemStart(const Hit& hit) {
    Log::Info("DestroyItemStart");
    if (WasHitThisMove()) return;
    PassHitAndLog(hit);
    ReactToAnyColor(false);
}

void ItemBoosterOnlyDestoryCommon::OnStart() {
    if (isOverlapItemToDestory()) nonColoredObstacle = true;
}

void ItemBoosterOnlyDestoryCommon::DestroyItemStart(const Hit& hit) {
    Log::Info("DestroyItemStart");
    if (WasHitThisMove()) return;
    PassHitAndLog(hit);
    nonColoredObstacle = false;
}

}  // namespace Corvella::Scripts
