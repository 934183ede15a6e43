/*
 * Runs the obstacles that answer a hit by giving something out. Aquarium and BirdHouse send a
 * sprite to the level's target, and ask IsWanted first so that they stop once it needs no more. A
 * Thrower asks too, then throws an object at a cell, waits out the flight in Land and leaves the
 * effect to its subclass's OnBubbleReachingTarget. HandwashBubbles spreads foam from its own cell
 * instead.
 */
#include "board/obstacles/generators.h"

#include "board/field.h"
#include "board/pieces/item_type_changer.h"
#include "board/pieces/overlap_item.h"
#include "board/square.h"
#include "core/sound/sound_base.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/motion/animator.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

// The motion and the wait in Land share this time, so the landing is handled as the flight ends.
constexpr float kFlightTime = 0.5f;

/// The sound and the bob of a piece that gives something out.
void Give(Item& giver, const Object* effect = nullptr) {
    SoundBase::Instance->PlayLimitSound(giver.activateSound);
    giver.animator->SetTrigger("fish");
    if (effect) Instantiate(*effect)->SetPosition(giver.object().Position() + Vec2{0, 1});
}

}  // namespace

void Aquarium::Describe(Type<Aquarium>& type) {
    type.Extends<Item>().Field("fishSprite", &Aquarium::fishSprite).Field("fishEffect", &Aquarium::fishEffect);
}

void Aquarium::DestroyObstacle(Item&) {
    if (!IsWanted(fishSprite)) return;
    SendToTargets(fishSprite);
    Give(*this, fishEffect);
}

void BirdHouse::Describe(Type<BirdHouse>& type) {
    type.Extends<Item>().Field("birdSprite", &BirdHouse::birdSprite).Field("fishEffect", &BirdHouse::fishEffect);
}

void BirdHouse::DestroyItemStart(const Hit& hit) {
    Log::Info("DestroyItemStart");
    if (WasHitThisMove()) return;
    // Once the target is met, the hit is passed on instead of being answered with a bird.
    if (isOverlapItemToDestory() || !IsWanted(birdSprite)) return PassHitAndLog(hit);
    MarkHitThisMove();
    SendToTargets(birdSprite);
    Give(*this, fishEffect);
}

void BirdHouse::OnAfterMove() {
    constexpr float kUntilTheBirdsHaveLanded = 1.3f;
    CallAfter(kUntilTheBirdsHaveLanded, [this] {
        Log::Info("OnAfterMove");
        // Asked after the delay, since the level may have stopped running by then; the empty hit
        // makes the house leave.
        if (IsRunning() && !IsWanted(birdSprite)) PassHit({});
    });
}

void Thrower::Describe(Type<Thrower>& type) { type.Extends<Item>().Field("flyingTemplate", &Thrower::flyingTemplate); }

void Thrower::DestroyObstacle(Item&) {
    constexpr float kRearmTime = 0.2f;
    // Takes the first hit and drops others until the timer rearms it: of hits at 0, 0.1 and 0.25
    // s, the first and third count.
    if (std::exchange(isDuckHitRequestReceivedAlready, true)) return;
    CallAfter(kRearmTime, [this] { isDuckHitRequestReceivedAlready = false; });
    if (!IsWanted(targetSprite)) return;
    Give(*this);
    if (const Ref<Square> cell = LevelManager::Instance->GetRandomSquareForBubble()) MoveToTarget(*cell);
}

void Thrower::MoveToTarget(Square& cell) {
    const Ref<Object> flying = Instantiate(*flyingTemplate);
    flying->SetPosition(object().Position());
    Animate(*flying).Move(cell.GetWorldPosition(), kFlightTime).With(Ease::Linear);
    // Reads the full size as its goal, so it must come before the scale is set to 0.
    Animate(*flying).Scale(flying->LocalScale(), 1);
    flying->SetLocalScale(0);
    StartRoutine(Land(flying, cell.pos));
}

// Takes its arguments by value, since the routine runs on after MoveToTarget has returned.
Routine Thrower::Land(Ref<Object> flying, Vec2i cell) {
    constexpr float kRetryTime = 0.4f;
    co_await Seconds(kFlightTime);
    while (!OnBubbleReachingTarget(cell)) co_await Seconds(kRetryTime);
    flying->Destroy();
}

void BalloonPump::Describe(Type<BalloonPump>& type) {
    type.Extends<Thrower>().Field("BalloonSprite", &BalloonPump::targetSprite);
}

bool BalloonPump::OnBubbleReachingTarget(Vec2i cell) {
    // Something that the level needs, or a bonus, may have fallen into the cell since the throw.
    const Ref<Item> item = Field::Instance->GetItem(cell);
    if (item && item->simpleItem) item->object().Get<ItemTypeChanger>()->SetType("BallItemNoncolor", true);
    // True even if the piece was left alone, so the balloon is spent and never hovers.
    return true;
}

void DuckBubble::Describe(Type<DuckBubble>& type) {
    type.Extends<Thrower>().Field("bubbleSprite", &DuckBubble::targetSprite);
}

void DuckBubble::DestroyObstacle(Item& itemDestroyed) {
    Log::Info("DestroyObstacle Index ::{}", itemDestroyed.index);
    Thrower::DestroyObstacle(itemDestroyed);
}

void DuckBubble::MoveToTarget(Square& cell) {
    Log::Info("TargetItem X:: {}TargetItem.Y ::  {}", cell.pos.x, cell.pos.y);
    Log::Info("MoveToTarget POS ::({}, {})", cell.pos.x, cell.pos.y);
    Thrower::MoveToTarget(cell);
}

bool DuckBubble::OnBubbleReachingTarget(Vec2i cell) {
    const Ref<Item> item = Field::Instance->GetItem(cell);
    if (item && !item->overlapItem()) Field::Instance->CreateOverlapItem(*item, "GlassSquare");
    // Only an empty cell makes the bubble hover and try again; over a covered piece it is spent
    // without effect.
    return item != nullptr;
}

void HandwashBubbles::DestroyItemStart(const Hit& hit) {
    // The hit goes first so that the recount sees its result.
    PassHit(hit);
    LevelManager::Instance->UpdateTargets();
}

void HandwashBubbles::DestroyObstacle(Item& itemDestroyed) {
    // First, so that the recount at its end does not take the target for met.
    LevelManager::Instance->StartCreatingHandWashBubbles(pos);
    PlaySound(Sound::HandWashHit);
    Item::DestroyObstacle(itemDestroyed);
}

}  // namespace Corvella::Scripts
