/*
 * Answers questions about the grid: what a cell holds, which pieces pass a test and where cells
 * lie in the world. The cell arrays are flat and run row by row, so a cell and its index convert
 * both ways through the grid's width. Row, column, area and random queries build on
 * `GetItemsWhere`, which lists a large piece once, while the queries around a cell read the cells
 * directly. Once the level is loaded, each update handles group changes before it checks moves and
 * targets.
 */
#include "board/field.h"

#include "board/pieces/overlap_item.h"
#include "board/square.h"
#include "core/singleton.h"
#include "engine/base/random.h"
#include "engine/data/type.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

/// The cells of the grid within a distance, column by column.
std::vector<Vec2i> CellsAround(const Field& field, Vec2i center, int radius) {
    // Cells beyond the edge are left out: radius 1 around (0, 0) gives (0, 0), (0, 1), (1, 0) and
    // (1, 1).
    std::vector<Vec2i> cells;
    for (int x = center.x - radius; x <= center.x + radius; ++x) {
        for (int y = center.y - radius; y <= center.y + radius; ++y) {
            if (field.IsInsideField({x, y})) cells.emplace_back(x, y);
        }
    }
    return cells;
}

}  // namespace

void Field::Describe(Type<Field>& type) {
    type.Field("fieldPivot", &Field::fieldPivot).Field("squarePrefab", &Field::squarePrefab);
}

void Field::OnCreate() { ClaimInstance(Instance, *this); }

void Field::OnUpdate() {
    if (!LevelManager::Instance->levelLoaded) return;
    if (TakeGroupChanges()) CheckMatches();
    LevelManager::Instance->CheckMovesAndTargets();
}

int Field::GetIndex(const Item& item) const { return GetIndex(item.pos); }

Ref<Square> Field::GetSquare(Vec2i cell, bool notNull) const {
    // On a 9 by 9 grid (-1, 9) becomes (0, 8), so the test below then passes.
    if (notNull) cell = {std::clamp(cell.x, 0, size.x - 1), std::clamp(cell.y, 0, size.y - 1)};
    return IsInsideField(cell) ? squares[GetIndex(cell)] : nullptr;
}

Ref<OverlapItem> Field::GetOverlap(Vec2i cell) const {
    return IsInsideField(cell) ? overlapItems[GetIndex(cell)] : nullptr;
}

Item* Field::GetItemOrOverlap(Vec2i cell) const {
    Item* item = GetItem(cell);
    return item ? item : GetOverlap(cell).get();
}

Vec2 Field::GetWorldPosition(Vec2i cell) const { return GetSquare(cell)->GetWorldPosition(); }

Vec2 Field::SetSquarePosition(Vec2i cell, Vec2 cellSize) const {
    // Rows count downward, so y is negated. With 9 by 9 cells of size 1, (0, 0) lands on (-4.5,
    // 4.5) and (8, 8) on (3.5, -3.5). The middle is thus half a cell off, which `GenField` evens
    // out by moving the whole field.
    return (Vec2(cell) - Vec2(size) / 2.f) * Vec2{cellSize.x, -cellSize.y};
}

Rect Field::GetWorldRect() const {
    return Rect::Around(GetWorldPosition({0, 0}), sqSize).Union(Rect::Around(GetWorldPosition(size - 1), sqSize));
}

Vec2 Field::GetCenter() {
    worldRect = GetWorldRect();
    return worldRect.Center();
}

// Looks at the footprint's last cell: a 2 by 2 piece at (2, 3) asks the square at (3, 4). Clamping
// still finds a square when the footprint runs over the edge.
bool Field::IsBottom(Vec2i cell, Vec2i footprint) const { return GetSquare(cell + footprint - 1, true)->bottom; }

Field::Items Field::GetItems() const {
    return GetItemsWhere([](const Item&) { return true; });
}

Field::Items Field::GetItemsWhere(const std::function<bool(const Item&)>& test) const {
    Items found;
    for (int index = 0; index < std::ssize(items); ++index) {
        Item* item = items[index];
        // A large piece sits in several cells, but its `index` names only the top left one. On a
        // grid 9 wide, a 2 by 2 piece at (3, 1) counts at 12 and is skipped at 13, 21 and 22.
        if (item && item->index == index && test(*item)) found.push_back(item->UntilPooled());
    }
    return found;
}

Field::Items Field::GetItemsAround(Vec2i center, int radius) const {
    Items found;
    for (const Vec2i cell : CellsAround(*this, center, radius)) {
        if (Item* item = GetItem(cell)) found.push_back(item->UntilPooled());
    }
    return found;
}

std::vector<Ref<Square>> Field::GetSquareAround(Vec2i center, int radius) const {
    std::vector<Ref<Square>> found;
    for (const Vec2i cell : CellsAround(*this, center, radius)) found.push_back(GetSquare(cell));
    return found;
}

std::array<Vec2i, 4> Field::GetCrossVectors(Vec2i cell) const {
    std::array<Vec2i, 4> cross;
    // A neighbour outside keeps its slot, so positions still match those of `around`.
    std::ranges::transform(around, cross.begin(),
                           [&](Vec2i step) { return IsInsideField(cell + step) ? cell + step : kOutside; });
    return cross;
}

std::array<Ref<Item>, 4> Field::GetItemsCross(const Item& item) const {
    std::array<Ref<Item>, 4> cross;
    std::ranges::transform(around, cross.begin(), [&](Vec2i step) { return GetItemOrOverlap(item.pos + step); });
    return cross;
}

Field::Items Field::GetNearItems(const Rect& box) const {
    return GetItemsWhere([&](const Item& item) { return box.Contains(item.object().Position()); });
}

Field::Items Field::GetRow(int row) const {
    // `pos` is a piece's top left cell, so one that covers rows 3 and 4 is found in row 3 only.
    return GetItemsWhere([row](const Item& item) { return item.pos.y == row; });
}

Field::Items Field::GetColumn(int column) const {
    return GetItemsWhere([column](const Item& item) { return item.pos.x == column; });
}

Field::Items Field::GetRandomItems(int count, bool simpleItem, bool notNear) const {
    constexpr int kMostTries = 1000, kChoosyTries = 100;
    const Items candidates = GetItemsWhere([=](const Item& item) { return !simpleItem || item.simpleItem; });
    // Asking for 5 of 3 candidates wants 3. With no candidates nothing is wanted, and the loop
    // never picks from an empty list.
    const auto wanted = std::min<std::ptrdiff_t>(count, std::ssize(candidates));
    Items chosen;
    for (int tries = 1; std::ssize(chosen) < wanted && tries <= kMostTries; ++tries) {
        const Ref<Item> pick = Random::Game().Pick(candidates);
        // The first 100 tries also refuse a shared row or column. Four pieces on a board of three
        // rows can't meet that, so the fourth comes from a later try, where only duplicates are
        // refused. After 1000 tries the result may be shorter than wanted.
        const bool choosy = notNear && tries <= kChoosyTries;
        const auto clashes = [&](const Item* other) {
            return other == pick || (choosy && (other->pos.x == pick->pos.x || other->pos.y == pick->pos.y));
        };
        if (std::ranges::none_of(chosen, clashes)) chosen.push_back(pick);
    }
    return chosen;
}

bool Field::isItemAvailableInField(PIECE_TYPE kind) const {
    // Reads the raw cells; a large piece met repeatedly doesn't change a yes or no.
    return std::ranges::any_of(items, [kind](const Item* item) { return item && item->PieceType == kind; });
}

int Field::GetTargetItemCountFromField(std::string_view name) const {
    return static_cast<int>(GetItemsWhere([name](const Item& item) { return item.object().Name() == name; }).size());
}

bool Field::isToyPresentInThisColoumn(int column) const {
    return std::ranges::any_of(GetColumn(column), &Item::destroyOnBottomRow);
}

bool Field::IsAnyItemFalling() const {
    return std::ranges::any_of(items, [](const Item* item) { return item && item->falling; });
}

}  // namespace Corvella::Scripts
