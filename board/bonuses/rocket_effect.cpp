/*
 * Moves the rockets' beams over the board and hits what they touch. BonusRocketEffectData gives
 * its triggers a cell and a direction, arms or disarms them by axis and reports the end once. Each
 * RocketTrigger notes the pieces it has met and hits those in its lane; without a parent it hits
 * whatever explodable piece it touches. The cell and direction must be set before arming, because
 * contacts are judged by them.
 */
#include "board/bonuses/rocket_effect.h"

#include <utility>

#include "board/bonuses/rocket.h"
#include "board/field.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {
namespace {

/// How the pieces beside a beam are thrown aside.
struct Wake {
    Vec2i step;
    Vec2 punch;
    float seconds;
};

// For a column, the piece one cell to the left is punched left by 1 and the next by half. In the
// row table the signs of step and punch differ: the cell at y + 1 is punched by -1.
constexpr Wake kColumnWake[]{
    {{-1, 0}, {-1, 0}, 1}, {{-2, 0}, {-0.5f, 0}, 1}, {{1, 0}, {1, 0}, 1}, {{2, 0}, {0.5f, 0}, 1}};
constexpr Wake kRowWake[]{
    {{0, 1}, {0, -1}, 1}, {{0, 2}, {0, -0.5f}, 1}, {{0, -1}, {0, 1}, 0.5f}, {{0, -2}, {0, 0.5f}, 0.5f}};

// Multiplies by component: a direction of (1, 0) matches axes (1, 0) but not (0, 1), and axes (1,
// 1) match every direction but zero.
bool FliesAlong(const RocketTrigger& rocket, Vec2 axes) { return rocket.dir * axes != Vec2{}; }

}  // namespace

void RocketTrigger::Describe(Type<RocketTrigger>& type) {
    type.Field("dir", &RocketTrigger::dir)
        .Field("wide", &RocketTrigger::wide)
        .Field("isVertical", &RocketTrigger::isVertical)
        .Operation("Finish", &RocketTrigger::Finish);
}

void RocketTrigger::OnCreate() { isVertical = isVertical || dir.y != 0; }

void RocketTrigger::StartTrigger(BonusRocketEffectData* parent) {
    if (parent) thisBonusParent = parent;
    // One flag for each of the field's items, found by the item's index. This and start are set
    // before the collider is enabled, so that the first contact finds them ready.
    items.assign(Field::Instance->items.size(), false);
    start = true;
    Box()->SetEnabled(true);
}

void RocketTrigger::Finish() {
    // Disabling the collider sweeps the last of its way, for which it must still be armed.
    Box()->SetEnabled(false);
    start = false;
}

bool RocketTrigger::IsItemCollided(const Item& item) const { return items[item.index]; }

bool RocketTrigger::IsInLane(const Item& item) const {
    const int axis = isVertical ? 0 : 1;
    // Finds the line of the piece nearest to the rocket's own, for pieces larger than one cell. A
    // piece at 3 with size 2 covers 3 and 4: a rocket on 4 gets 4, one on 6 also gets 4. The size
    // must be at least 1, or clamp's bounds would cross.
    const int nearestLine = std::clamp(startPos[axis], item.pos[axis], item.pos[axis] + item.size[axis] - 1);
    return IsValidItem(nearestLine, startPos[axis]);
}

void RocketTrigger::CheckItem(Collider& other) {
    const Ref<Item> item = other.object().Get<Item>();
    if (!start || !item || !item->explodable || IsItemCollided(*item)) return;
    // Marked before the blow, and also when the piece turns out to lie outside the lane, so each
    // piece is judged once per flight.
    items[item->index] = true;
    if (!thisBonusParent) {
        PunchItems(*item);
        item->latestMoveCounter = 0;
        item->DestroyItemStart({});
    } else if (IsInLane(*item)) {
        PunchItems(*item);
        HitInLane(*item);
    }
}

void RocketTrigger::HitInLane(Item& item) {
    if (isVertical) Field::Instance->BlockColumns(item.pos.x, 1, object());
    // A rocket that is hit turns across the beam, so a column beam makes it clear a row. This must
    // precede the blow, which fires it in the direction it then has.
    if (const Ref<Rocket> rocket = item.bonus.As<Rocket>()) rocket->SetHorizontal(isVertical);
    item.DestroyItemStart({.delay = thisBonusParent->delayToDestroy});
}

void RocketTrigger::PunchItems(const Item& item) const {
    for (const auto& [step, punch, seconds] : isVertical ? kColumnWake : kRowWake) {
        // Cells that give no piece are skipped.
        if (const Ref<Item> beside = Field::Instance->GetItem(item.pos + step)) beside->Punch(punch, seconds);
    }
}

void BonusRocketEffectData::Describe(Type<BonusRocketEffectData>& type) {
    using Self = BonusRocketEffectData;
    type.Field("blockingObject", &Self::blockingObject)
        .Field("delayToDestroy", &Self::delayToDestroy)
        .Operation("OnStartRow", &Self::OnStartRow)
        .Operation("OnStartColumn", &Self::OnStartColumn)
        .Operation("StartTriggerAllRockets", &Self::StartTriggerAllRockets)
        .Operation("OnFinishedRow", &Self::OnFinishedRow)
        .Operation("OnFinishedColumn", &Self::OnFinishedColumn)
        .Operation("FinishTriggerAllRockets", &Self::FinishTriggerAllRockets)
        .Operation("BlockColumns", &Self::BlockColumns)
        .Operation("DoubleBomb", &Self::DoubleBomb);
}

void BonusRocketEffectData::SetPos(Vec2i cell) {
    pos = cell;
    for (RocketTrigger* rocket : rockets) rocket->startPos = cell;
}

void BonusRocketEffectData::SetVertical() {
    for (RocketTrigger* rocket : rockets) rocket->isVertical = true;
}

void BonusRocketEffectData::Arm(Vec2 axes) {
    for (RocketTrigger* rocket : rockets) {
        if (FliesAlong(*rocket, axes)) rocket->StartTrigger(this);
    }
}

void BonusRocketEffectData::Disarm(Vec2 axes) {
    for (RocketTrigger* rocket : rockets) {
        if (FliesAlong(*rocket, axes)) rocket->Finish();
    }
}

void BonusRocketEffectData::OnFinishedRow() {
    // Stops just the triggers that fly along x; those flying along y stay armed.
    Disarm({1, 0});
    ReportCompletion();
}

void BonusRocketEffectData::FinishTriggerAllRockets() {
    Disarm({1, 1});
    ReportCompletion();
}

void BonusRocketEffectData::BlockColumns(int radius) {
    // Without a blockingObject the effect itself serves as the blocker.
    Field::Instance->BlockColumns(pos.x, radius, blockingObject ? *blockingObject : object());
}

void BonusRocketEffectData::DoubleBomb() {
    Field::Instance->DestroyBombBomb(pos);
    BlockColumns(3);
}

void BonusRocketEffectData::ReportCompletion() {
    // The callback is taken out before it is called. Whichever finish comes first reports, and
    // later ones find nothing left to call.
    if (const auto report = std::exchange(callBack, nullptr)) report();
}

}  // namespace Corvella::Scripts
