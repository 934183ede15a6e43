/*
 * Moves a piece down the board: its cells are claimed first and its picture follows. CheckBelow
 * books the landing cells in the Field, then MoveTo starts the Fall routine that carries the
 * object there. Partway down and after landing, Fall asks through FallFurther whether there is
 * more room, which leads back to CheckBelow. The falling flag and startTimeGlobal outlast a change
 * of target in mid-fall, until StopFall clears them.
 */
#include "board/pieces/item.h"

#include "board/field.h"
#include "board/pieces/overlap_item.h"
#include "board/square.h"
#include "core/settings/game_settings.h"
#include "core/sound/sound_base.h"
#include "engine/base/time.h"
#include "engine/motion/animator.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

bool Item::CheckBelow() {
    const std::optional<int> row = IsHeldInPlace() ? std::nullopt : LandingRow();
    if (!row) return false;
    Field& field = *Field::Instance;
    field.DeleteItem(*this);
    // The row is that of the foot, while pos is the top: a piece 2 high landing on row 7 gets
    // pos.y 6. The old cells are released before pos changes.
    pos.y = *row + 1 - size.y;
    index = field.GetIndex(pos);
    field.FillItemsArray(this, pos, size, false);
    MoveTo();
    return true;
}

/// The lowest row that the piece's foot can reach. It falls across holes, and into but not through a cage.
std::optional<int> Item::LandingRow() const {
    const Field& field = *Field::Instance;
    std::optional<int> landing;
    for (int y = pos.y + size.y; y < field.size.y; ++y) {
        int free = 0;
        bool stops = false;
        for (Vec2i cell{pos.x, y}; cell.x < pos.x + size.x; ++cell.x) {
            const Ref<OverlapItem> overlay = field.GetOverlap(cell);
            free += !field.GetItem(cell) && field.GetSquare(cell)->CanMoveIn();
            stops |= field.GetItem(cell) || (overlay && overlay->fixedItem);
        }
        // A row of holes has free 0 and is passed over, while a partly free row ends the search
        // for a wide piece. A free cell under a cage is accepted here before stops ends the loop.
        if (free == size.x) landing = y;
        if (stops || (free > 0 && free < size.x)) break;
    }
    return landing;
}

void Item::MoveTo() {
    SortByRow();
    SetTrigger("fall");
    SetBonusNum(0);
    falling = true;
    Stop(moveToCor);
    moveToCor = StartRoutine(Fall(Field::Instance->GetSquare(pos)->GetWorldPosition(*this)));
}

Routine Item::Fall(Vec2 targetPosition) {
    const Curve& speedOverTime = LevelManager::Instance->gameSettings->fallingCurve;
    const Vec2 from = object().Position();
    const float distance = Distance(from, targetPosition);
    const double startTime = Time::Now();
    // Speed is read at the time since the piece left rest, so a fall sent on to a lower cell
    // continues along the curve instead of starting it again.
    const double leftRest = startTimeGlobal.value_or(startTime);
    startTimeGlobal = leftRest;

    for (float progress = distance > 0 ? 0 : 1; progress < 1;) {
        const float speed = speedOverTime.Evaluate(static_cast<float>(Time::Now() - leftRest));
        co_await NextFrame();
        co_await While([] { return LevelManager::Instance->GetGameState() == GameState::Win; });
        progress = static_cast<float>(Time::Now() - startTime) * speed / distance;
        object().SetPosition(progress < 1 ? Lerp(from, targetPosition, progress) : targetPosition);
        // On success a new Fall is already running, so this one must end without StopFall, which
        // would clear falling.
        if (progress > 0.5f && progress < 0.7f && FallFurther()) co_return;
    }
    StopFall();
    FallFurther();
}

bool Item::FallFurther() {
    const Field& field = *Field::Instance;
    // CheckBelow comes last because it moves the piece; use_ is empty if landing has sent the
    // piece back to the pool.
    return use_ && !field.AreFallsHeld() && !field.IsFrozen(pos.x) && CheckBelow();
}

void Item::StopFall() {
    if (destroyOnBottomRow && Field::Instance->IsBottom(pos, size)) {
        PlaySound(Sound::ToyCollection, 0.5f);
        DestroyItemStart({});
    }
    if (overlapItem()) touchable = overlapItem()->canBeTouch;
    falling = false;
    startTimeGlobal.reset();
    SetTrigger("bounce");
}

void Item::Hover() {
    Stop(moveToCor);
    // With its routine stopped, nothing in Fall clears the flag again, and CanJoinGroup keeps
    // refusing the piece.
    falling = true;
}

void Item::SetTrigger(const std::string& name) {
    if (animator && use_) animator->SetTrigger(name);
}

}  // namespace Corvella::Scripts
