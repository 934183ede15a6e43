/*
 * Refills the board. RareUpdate wakes every tenth of a second until the level is won, waits while
 * the level manager holds the falls, then has resting pieces check below them and fills the cells
 * still empty. GenItems walks each unfrozen column, and DropItem starts a new piece above the
 * board, its kind drawn from the spawners. Rows count downward, so row 0 is the top.
 */
#include "board/field.h"

#include "board/pieces/color_component.h"
#include "board/pieces/overlap_item.h"
#include "engine/base/random.h"
#include "level/data/level.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

bool IsBoardFinished() {
    const GameState state = LevelManager::Instance->GetGameState();
    return state == GameState::Win || state == GameState::PreWinAnimation;
}

}  // namespace

Routine Field::RareUpdate() {
    while (!IsBoardFinished()) {
        co_await Seconds(0.1f);
        co_await While([this] { return AreFallsHeld(); });
        FallAndGenerateItems();
        CheckNearbyBoosterEffectStatus();
    }
}

bool Field::AreFallsHeld() const {
    const LevelManager& manager = *LevelManager::Instance;
    return manager.bonusAppearAnimate || manager.bonusBlastOver || manager.pinWheelOperationOver;
}

// Covers column - radius + 1 to column + radius - 1, cut to the board: column 0 with radius 2
// blocks columns 0 and 1.
void Field::BlockColumns(int column, int radius, Object& blocker) {
    for (int x = std::max(column - radius + 1, 0); x < std::min(column + radius, size.x); ++x)
        blockColumn[x] = &blocker;
}

void Field::FallAndGenerateItems() {
    // A piece that fell into the cell of a bonus about to appear would be lost.
    if (IsBoardFinished() || LevelManager::Instance->bonusAppearAnimate) return;
    PrepareFallItems();
    GenItems(true);
}

void Field::PrepareFallItems() {
    for (int x = 0; x < size.x; ++x) {
        for (int y = size.y - 1; y >= 0 && !IsFrozen(x); --y) {
            Item* item = GetItem({x, y});
            if (!item || item->pos != Vec2i{x, y} || item->IsHeldInPlace()) continue;
            // The pieces above a falling one wait for a later pass.
            if (item->falling) break;
            item->CheckBelow();
        }
    }
}

void Field::FallItems() {
    for (Item* item : GetItemsWhere(&Item::falling)) item->MoveTo();
}

// Returns the lowest row that a refill from above can reach. With a blocking piece in row 4 that
// is 3; with only a blocking overlay there it is 4, as the cell under it can still be filled. A
// blocking piece in row 0 gives -1, and GenItems then makes nothing.
int Field::GetBottomEmptySquare(int column) const {
    for (int y = 0; y < size.y; ++y) {
        const Item* item = GetItem({column, y});
        const Item* overlay = GetOverlap({column, y});
        if (item && !item->canFallThrough) return y - 1;
        if (overlay && !overlay->canFallThrough) return y;
    }
    return size.y - 1;
}

Field::Items Field::GenItems(bool fall) {
    Items created;
    for (int x = 0; x < size.x; ++x) {
        if (IsFrozen(x)) continue;
        int verticalIndex = 0;
        for (int y = GetBottomEmptySquare(x); y >= 0; --y) {
            if (GetItem({x, y})) continue;
            // The index counts empty cells, so pieces dropped into one column start a square
            // apart.
            const Ref<Item> item = fall ? DropItem({x, y}, verticalIndex++) : CreateItem(Item::kPlain, {x, y});
            if (item) created.push_back(item);
        }
    }
    return created;
}

/// Each target has its own chance, and the last one to be lucky wins.
Field::Spawner* Field::DrawSpawner(int column) {
    Spawner* winner = nullptr;
    for (Spawner& spawner : spawners_) {
        const int chance = spawner.target->SpawnCount.chance.values[column];
        // The chance must be positive first, as a draw of 0 would pass even a chance of 0.
        if (chance > 0 && spawner.SpawnCounter > 0 && Random::Range(0, 100) <= chance) winner = &spawner;
    }
    return winner;
}

Ref<Item> Field::DropItem(Vec2i cell, int verticalIndex) {
    Spawner* spawner = DrawSpawner(cell.x);
    const Ref<Item> item = CreateItem(spawner ? spawner->target->kind : Item::kPlain, cell);
    if (!item) return nullptr;

    if (LevelManager::Instance->GetGameState() == GameState::Playing && GetItem({cell.x, cell.y + 1})) {
        item->SetColor(ColorGenerator::GenColor(level->ColorProbability));
    }
    if (spawner) {
        const int color = spawner->target->SpawnCount.Identifier.values[cell.x];
        // Comes after the random colour and so replaces it; a negative value leaves the colour
        // alone.
        if (spawner->target->kind == "BallColored" && color >= 0) item->SetColor(color);
        // Spent only once the piece exists, so a failed creation costs the spawner nothing.
        --spawner->SpawnCounter;
        ++SpawningCount;
    }
    const float height = worldRect.max.y * 1.08f + sqSize.y * static_cast<float>(verticalIndex);
    item->object().SetPosition({item->object().Position().x, height});
    item->MoveTo();
    return item;
}

}  // namespace Corvella::Scripts
