/*
 * Waits for a board to come to rest and names what is out of place on it. SettleBoard runs the
 * driver's frames until the level has been quiet for a while. BoardFaults runs none and judges the
 * board as it stands, so call it after SettleBoard has returned true, with a level still loaded; a
 * piece in mid-fall would be reported as off its cell.
 */
#include "tools/driver/board_check.h"

#include "board/bonuses/rocket_effect.h"
#include "board/field.h"
#include "board/pieces/overlap_item.h"
#include "board/square.h"
#include "level/level_manager.h"
#include "tools/driver/driver.h"

namespace Corvella::Scripts {
namespace {

bool IsBusy(const LevelManager& level) {
    return level.GetGameState() == GameState::Regen || level.IsMoveRunning() ||
           level.isInputRestrictedDueToBoosterOperations || level.AreTargetsFlying() || level.field->AreFallsHeld() ||
           level.field->IsAnyItemFalling() || Scenes::FindComponent<BonusRocketEffectData>();
}

/// Null for an active piece that is where it should be.
const char* FaultOf(const Field& field, const Item& item) {
    // An overlap is looked up through GetOverlap instead of the grid, and its place and tilt are
    // not checked.
    if (dynamic_cast<const OverlapItem*>(&item))
        return field.GetOverlap(item.pos).get() == &item ? nullptr : "is stranded";
    if (field.GetItem(item.pos) != &item) return "is not in the grid";
    const Vec2 place = field.GetSquare(item.pos)->GetWorldPosition(item);
    if (Distance(item.object().Position(), place) >= 0.01f) return "is off its cell";
    return item.object().jolt.rotation == 0 ? nullptr : "is tilted";
}

bool IsReachable(const Field& field, Vec2i cell) {
    if (!field.GetSquare(cell)->CanMoveIn()) return false;
    const Ref<Item> above = field.GetItem(cell - Vec2i{0, 1});
    // A cell counts as reachable down to the row that GetBottomEmptySquare gives for its column,
    // or when the piece right above could drop into it: one column wide and not held. Rows count
    // downwards, so "above" is y - 1.
    return cell.y <= field.GetBottomEmptySquare(cell.x) || (above && above->size.x == 1 && !above->IsHeldInPlace());
}

}  // namespace

bool SettleBoard(Driver& game) {
    constexpr double kCalm = 0.6;  // Longer than the pause between two bonuses that a pinwheel made.
    constexpr double kPatience = 120;
    const Ref<LevelManager> level = LevelManager::Instance;
    double lastBusy = game.Elapsed();
    const auto isCalm = [&] {
        // Every busy frame moves lastBusy on, so the calm must be unbroken. If the last busy frame
        // was at 4.0 s, the condition holds once the clock passes 4.6 s. Without a level nothing
        // counts as busy.
        if (level && IsBusy(*level)) lastBusy = game.Elapsed();
        return game.Elapsed() > lastBusy + kCalm;
    };
    return game.WaitUntil(isCalm, kPatience);
}

std::vector<std::string> BoardFaults() {
    const Field& field = *Field::Instance;
    std::vector<std::string> faults;
    const auto report = [&](std::string_view what, Vec2i cell, const char* fault) {
        // A null fault means that all is well, so callers can pass the result of FaultOf straight
        // in.
        if (fault) faults.push_back(fmt::format("{} at {}, {} {}", what, cell.x, cell.y, fault));
    };
    // This pass goes from the pieces to the grid and finds pieces that the grid has lost. The next
    // goes from the grid to the pieces and finds inactive entries and gaps.
    for (const Ref<Item>& item : Scenes::FindComponents<Item>()) {
        if (item->object().IsActive()) report(item->object().Name(), item->pos, FaultOf(field, *item));
    }
    for (int index = 0; index < std::ssize(field.items); ++index) {
        const Vec2i cell = field.GetPosition(index);
        const Ref<Item> item = field.items[index];
        if (item && !item->object().IsActive()) report(item->object().Name(), cell, "is pooled but still in the grid");
        if (!item && IsReachable(field, cell)) report("the cell", cell, "stays empty");
    }
    return faults;
}

}  // namespace Corvella::Scripts
