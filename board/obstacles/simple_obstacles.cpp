/*
 * Adapts Item's hit handling for obstacles that differ from it in small ways, chiefly while they
 * are caged. A piece caged at start is set to react to groups of other colours too, and losing the
 * cage puts that back. The flags switched here are the ones Item::DestroyObstacle reads when a
 * neighbour is destroyed.
 */
#include "board/obstacles/simple_obstacles.h"

#include "board/field.h"
#include "engine/motion/animator.h"

namespace Corvella::Scripts {

void Box::DestroyItemStart(const Hit& hit) {
    animator->SetTrigger("fish");
    Item::DestroyItemStart(hit);
}

void CollectAtGridBottom::OnStart() {
    if (isOverlapItemToDestory()) destroyOnBottomRow = nonColoredObstacle = true;
}

void CollectAtGridBottom::Uncover() {
    Item::Uncover();
    nonColoredObstacle = false;
    CallAfter(0, [this] { CheckForAlreadyAtBottom(); });  // The hit that freed it is still being dealt.
}

void CollectAtGridBottom::CheckForAlreadyAtBottom() {
    // Tested when the delayed call runs, as the piece may have begun to fall or gone out of use
    // since Uncover.
    if (!falling && !isOverlapItemToDestory() && IsInUse() && Field::Instance->IsBottom(pos, size))
        CheckStopFallManually();
}

void ColoredItemMatchDestory::OnStart() {
    if (isOverlapItemToDestory()) ReactToAnyColor(true);
}

void ColoredItemMatchDestory::DestroyItemStart(const Hit& hit) {
    Log::Info("DestroyItemStart");
    // Has to come before PassHit, which lifts the mark: otherwise a second blast in the same move
    // would get through to the freed piece.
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
