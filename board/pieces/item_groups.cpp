/*
 * Finds groups of connected pieces by flood fill and leaves them in lists on the LevelManager,
 * which the next search of the same kind overwrites.
 */
#include "board/pieces/item.h"

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {
namespace {

/// Appends a piece and, depth first, every piece connected to it that joins.
template <class Test>
void FloodFill(Item& from, std::vector<Ref<Item>>& found, const Test& joins) {
    // The list also serves as the record of visited pieces, so a piece must be added before its
    // neighbours are searched, or two neighbours would recurse into each other forever. The
    // starting piece is added untested, so a group has at least size 1.
    found.emplace_back(&from);
    for (Item* neighbour : Field::Instance->GetItemsCross(from)) {
        if (!neighbour || !joins(*neighbour)) continue;
        if (std::find(found.begin(), found.end(), neighbour) == found.end()) FloodFill(*neighbour, found, joins);
    }
}

}  // namespace

int Item::CheckMatches() {
    LevelManager& level = *LevelManager::Instance;
    level.matchedSquares.clear();
    // The colour stays that of the starting piece: from colour 2, an any-colour neighbour and
    // another 2 behind it make a group of 3.
    FloodFill(*this, level.matchedSquares, [color = GetColor()](const Item& other) {
        return other.CanJoinGroup() && (other.anyColor || other.GetColor() == color);
    });
    localMatches = static_cast<int>(level.matchedSquares.size());
    SetBonusNum(level.bonusMatch->BonusNumOf(localMatches));
    return localMatches;
}

void Item::CheckBonusMatches() {
    std::vector<Ref<Item>>& cluster = LevelManager::Instance->bonusMatches;
    cluster.clear();
    FloodFill(*this, cluster, [](const Item& other) { return IsIdleBonus(&other); });
}

void Item::SetBonusNum(int number) {
    if (bonusNum == number) return;
    // Stored before the event, so listeners already read the new number.
    bonusNum = number;
    OnMatch(number);
}

}  // namespace Corvella::Scripts
