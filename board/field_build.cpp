/*
 * Builds the board from a level and places pieces and overlays on it. `LoadLevel` sets the size
 * and targets first, as the later steps read them, then lays the squares, generates pieces and
 * puts the designed ones over them. `CreateItem` takes a piece from the pool, claims its cells and
 * records its position and index. Overlays rely on that index, so a piece must be placed before it
 * is covered.
 */
#include "board/field.h"

#include "board/pieces/overlap_item.h"
#include "board/pool/object_pooler.h"
#include "board/square.h"
#include "core/save/player_progress_data.h"
#include "core/settings/debug_settings.h"
#include "economy/analytics/analytics_manager.h"
#include "level/data/level.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

void Field::LoadLevel(const Level& asset) {
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("MATCH_FIELD_LOADLEVEL_START:{}", asset.num));
    // Only a pointer is kept, and spawners point into its targets, so the asset must outlive its
    // use here.
    level = &asset;
    size = asset.size;
    targets = ExpandTargets(asset.targets);

    GenField();
    // Must precede `PreCreateItems`, which replaces generated pieces and lays overlays on pieces
    // already there. `ClearShadowedCells` follows both, because it tells designed pieces from the
    // rest.
    GenItems(false);
    PreCreateItems();
    ClearShadowedCells();
    CorrectMatches();
    CreateArrows();
    ConfigureTargetToBeSpawnedFromTop();

    LevelManager::Instance->SetGameState(GameState::Prepare);
    StartRoutine(RareUpdate());
    SetAI(DebugSettings::Load().AI);
    StartRoutine(CheckNoMatch());
    AnalyticsManager::LogBreadCrumbMessage(fmt::format("MATCH_FIELD_LOADLEVEL_END:{}", asset.num));
    AnalyticsManager::TrackProgressionEvent(ProgressionStatus::Start, PlayerProgressData::Instance->MatchLevelNum());
}

void Field::GenField() {
    const int cells = size.x * size.y;
    items.resize(cells);
    overlapItems.resize(cells);
    scanned_.resize(cells);
    blockColumn.resize(size.x);
    sqSize = squarePrefab->size;
    for (int index = 0; index < cells; ++index) CreateSquare(index);
    // Moves the field so that its middle meets the pivot: with the field at (0, 0), the middle at
    // (-0.5, 0.5) and the pivot at (0, 1), it moves to (0.5, 0.5).
    object().SetPosition(object().Position() + fieldPivot->Position() - GetCenter());
    for (Square* square : squares) square->AdjustOffset();
    // `GetCenter` stored the rectangle as it was before the move, so it is taken again.
    worldRect = GetWorldRect();
}

void Field::CreateSquare(int index) {
    Square& square = *squares.emplace_back(Instantiate(*squarePrefab, &object()));
    square.pos = GetPosition(index);
    square.type = level->Blocks[index].type;
    square.object().SetName(fmt::format("Square_{}_{}", square.pos.x, square.pos.y));
    square.object().SetLocalPosition(SetSquarePosition(square.pos, sqSize));
    square.AdjustOffset();
}

void Field::PreCreateItems() {
    for (int x = 0; x < size.x; ++x) {
        for (int y = size.y - 1; y >= 0; --y) {
            const LevelBlock& block = level->Blocks[GetIndex({x, y})];
            if (block.type == BlocksTypes::Item) CreateDesignerItem(block, {x, y});
            // Needs a piece in the cell already, unlike an `Item` block, which brings its own.
            if (block.type == BlocksTypes::Overlap) CreateOverlapItem(*GetItem({x, y}), block.prefab->Name());
        }
    }
}

void Field::CreateDesignerItem(const LevelBlock& block, Vec2i cell) {
    // The block must name a known piece and lie on a square that accepts one, as the result is
    // used without a test.
    Item& item = *CreateItem(block.prefab->Name(), cell);
    item.SetColor(block.color);
    item.Rotate(block.rotate ? -90 : 0);
    if (block.flip) item.Flip(item.object().LocalScale() * Vec2{-1, 1});
    item.premadeFromEditor = true;
    // `ChangeLayer` gets a difference: layer 3 wanted and 1 current gives 2.
    if (item.layeredBlock) item.layeredBlock->ChangeLayer(block.layer - item.layeredBlock->currentLayer);
    if (block.overlapBlockObject) CreateOverlapItem(item, block.overlapBlockObject->Name());
}

/// No random piece starts where none could have fallen to.
void Field::ClearShadowedCells() {
    for (int x = 0; x < size.x; ++x) {
        bool shadowed = false;
        for (int y = 0; y < size.y; ++y) {
            Item* item = GetItem({x, y});
            if (!item) continue;
            // Tested before the flag is updated, so the piece that casts the shadow stays. If row
            // 2 holds the first fixed piece, rows 0 and 1 are kept, and from row 3 down only
            // designed or overlaid pieces remain.
            if (shadowed && !item->premadeFromEditor && !item->overlapItem()) item->PutBackIntoPool();
            shadowed = shadowed || item->IsHeldInPlace();
        }
    }
}

void Field::CreateArrows() {
    const auto dropsCollectables = [](const Target& each) { return each.target->action == TargetActions::ReachBottom; };
    // Bottom squares are marked only if a piece on the board or a target of the level needs them.
    if (std::ranges::none_of(GetItems(), &Item::destroyOnBottomRow) &&
        std::ranges::none_of(level->targets, dropsCollectables)) {
        return;
    }
    for (int x = 0; x < size.x; ++x) {
        // Climbs past squares that take no piece, so the mark goes to the lowest usable one. A
        // column without any ends at -1 and gets no mark.
        int y = size.y - 1;
        while (y >= 0 && !GetSquare({x, y})->CanMoveIn()) --y;
        if (y >= 0) GetSquare({x, y})->bottom = true;
    }
}

void Field::ConfigureTargetToBeSpawnedFromTop() {
    constexpr int kUnlimited = 5000;
    for (const Target& each : level->targets) {
        if (!each.target->spawnPercentageToSet) continue;
        // Counts pieces on the board, so it must run after they are placed: a target of 10 with 3
        // present leaves 7 to spawn.
        const int missing = each.count.values[0] - GetTargetItemCountFromField(each.kind);
        spawners_.push_back({&each, each.SpawnCount.isItemsSpawnLimitedToTargetCount ? missing : kUnlimited});
    }
}

Ref<Item> Field::CreateItem(std::string_view name, Vec2i cell) {
    const Square& square = *GetSquare(cell);
    // The square is asked first, so a hole takes nothing out of the pool.
    const Ref<Object> pooled = square.CanMoveIn() ? GetPooledObject(name) : nullptr;
    if (!pooled) return nullptr;
    const Ref<Item> item = pooled->Get<Item>();
    FillItemsArray(item, cell, item->size, true);
    item->pos = cell;
    // Queries list a piece only at the cell that matches this index.
    item->index = GetIndex(cell);
    pooled->SetPosition(square.GetWorldPosition(*item));
    item->SortByRow();
    return item;
}

void Field::CreateOverlapItem(Item& item, std::string_view name) {
    // A piece that has an overlay keeps it, and nothing is taken from the pool.
    if (item.overlapItem()) return;
    OverlapItem& overlay = *GetPooledObject(name)->Get<OverlapItem>();
    // The grid and the square must name the same overlay, so both are set together.
    overlapItems[item.index] = squares[item.index]->overlapItem = &overlay;
    item.touchable = overlay.canBeTouch;
    overlay.index = item.index;
    overlay.pos = item.pos;
    overlay.SetItemUnderOverlap(item);
    overlay.SetPieceTypeUnderOverlapItem(item.PieceType);
    ShowOverlap(overlay, item);
}

void Field::ShowOverlap(OverlapItem& overlay, const Item& item) const {
    constexpr int kOverItsRow = 4, kOverAllRows = 100;
    const Square& square = *squares[item.index];
    const bool isGlass = overlay.PieceType == PIECE_TYPE::GLASS;
    // Glass lies on the square itself; other overlays go where the square places this piece.
    overlay.object().SetPosition(isGlass ? square.GetWorldPosition() : square.GetWorldPosition(item));
    if (overlay.PieceType == PIECE_TYPE::CAGE) {
        // A cage spans the whole of a large piece. Pooled cages come back to one cell.
        overlay.object().Child(0)->SetLocalScale(Vec2(item.size));
        overlay.SortByRow(kOverItsRow);
    } else {
        overlay.SetLayer(kOverAllRows, "Default");
    }
}

void Field::FillItemsArray(Item* item, Vec2i cell, Vec2i itemSize, bool destroyItems) {
    // Cells past the right or bottom edge are dropped: on a 9 by 9 grid, a 2 by 2 piece at (8, 4)
    // claims (8, 4) and (8, 5). The starting cell must not be negative.
    for (int y = cell.y; y < std::min(cell.y + itemSize.y, size.y); ++y) {
        for (int x = cell.x; x < std::min(cell.x + itemSize.x, size.x); ++x) {
            Ref<Item>& occupant = items[GetIndex({x, y})];
            if (destroyItems && occupant) occupant->PutBackIntoPool();
            // A null `item` empties the cells.
            occupant = item;
        }
    }
}

void Field::DeleteItem(const Item& item) {
    for (Ref<Item>& occupant : items) {
        // Compares identity, not position, so cells since taken by another piece are left alone.
        if (occupant == &item) occupant = nullptr;
    }
}

Ref<Object> Field::GetPooledObject(std::string_view name) const {
    return ObjectPooler::Instance->GetPooledObject(name);
}

}  // namespace Corvella::Scripts
