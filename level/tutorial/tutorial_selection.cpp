/*
 * Turns a step's selection settings into the pieces on the board that the step points at. Pieces()
 * calls Select, which runs one lookup for the kind of selection, and then drops null entries from
 * the result. The lookups read the field, the level manager and the player's progress through
 * their singletons, so these must exist and the answer holds for the moment of the call.
 */
#include <map>

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "board/pieces/overlap_item.h"
#include "core/save/player_progress_data.h"
#include "core/utils/linq_utils.h"
#include "level/level_manager.h"
#include "level/tutorial/tutorial_settings.h"

namespace Corvella::Scripts {
namespace {

using Items = Field::Items;

/// One cell index, or a run of them.
struct Cells {
    // Left implicit so that a bare number can stand in the table below: 9 becomes the run from 9
    // to 9.
    Cells(int index) : first(index), last(index) {}
    Cells(int first, int last) : first(first), last(last) {}

    // Both ends belong to the run, so {8, 12} covers five cells.
    int first, last;
};

// clang-format off
/// Where each teaching level has the pieces that it introduces.
const std::map<int, std::vector<Cells>> kTaughtCells{
    {4, {Cells{18, 62}}},
    {11, {{8, 12}, {15, 19}, {22, 26}, {29, 33}, {36, 40}}},
    {21, {9, 17, 27, 35, 45, 53, 63, 71, 73, 75, 77, 79}},
    {31, {0, 1, {7, 10}, {16, 19}, {25, 28}, {34, 37}, {43, 46}, {52, 55}, {61, 80}}},
    {41, {{0, 2}, {6, 8}, {48, 50}}},
    {51, {{10, 16}, {28, 34}, {46, 52}, {64, 70}}},
    {61, {Cells{45, 80}}},
    {71, {{24, 27}, {36, 43}, {52, 59}, {68, 71}}},
    {81, {1, 7, 9, 10, 16, 17, {27, 29}, {33, 36}, 38, 42, {44, 47}, {51, 53}, {57, 59}, 63, 64, 66, 68, 70, 71, 73,
          {75, 77}, 79}},
    {101, {17, 21, 43}},
    {121, {4, 12, 22, 32, 40, 48, 58, 68, 76}},
    {141, {4, {12, 14}, {20, 24}, {28, 34}, {36, 39}, {41, 44}, {46, 52}, {57, 60}, {66, 68}, 76}},
    {161, {11, 41, 45}},
    {181, {{29, 33}, {47, 51}}},
    {201, {19, 41, 45}},
    {241, {4, 20, 25, 36, 40, 44, 56, 60, 76}},
    {281, {Cells{24, 62}}},
    {321, {9, 17, 27, 35, 45, 53, 63, 71, 73, 75, 77, 79}},
    {351, {{16, 23}, 27, 28, 35, 36, {40, 47}}},
    {401, {{0, 7}, {17, 22}, {34, 37}, {49, 54}, {64, 71}}},
    {451, {{12, 17}, {24, 29}, {36, 41}, {48, 53}}},
    {501, {10, 15, 55, 60}},
    {551, {0, 9, 18, 27, 36, 45, 54, 63, {72, 80}}},
    {651, {10, 12, 14, 16, 28, 30, 32, 34, 46, 48, 50, 52, 64, 66, 68, 70}},
    {701, {{24, 31}, {48, 57}}},
    {751, {19, 21, 23, 25, 37, 39, 41, 43, 55, 57, 59, 61}},
    {801, {Cells{27, 36}}},
    {851, {0, 3, 5, 8, 9, 12, 14, 17, 18, 21, 23, 26, 27, 30, 32, 35, 36, 39, 41, 44, 45, 48, 50, 53, 54, 57, 59, 62,
           63, 66, 68, 71, 72, 75, 77, 80, 81, 84, 86, 89, 90, 93, 95, 98, 99, 102, 104, 107, 108, 111, 113, 116}},
};
// clang-format on

Items TaughtPieces(const Field& field) {
    const int level = PlayerProgressData::Instance->MatchLevelNum();
    const auto taught = kTaughtCells.find(level);
    // A level without an entry selects nothing.
    if (taught == kTaughtCells.end()) return {};
    const auto isTaught = [&](const Item& item) {
        // On level 11 the indices 8 to 12 pass through the first run, while 13 and 14 fall in the
        // gap before {15, 19}.
        return std::ranges::any_of(taught->second,
                                   [&](const Cells& run) { return item.index >= run.first && item.index <= run.last; });
    };

    Items pieces = field.GetItemsWhere(isTaught);
    // Overlays are stored apart from the field's own pieces. On these two levels those on taught
    // cells are added after the pieces; on other levels they stay out even when their cell
    // matches.
    const bool teachesOverlay = level == 11 || level == 141;
    for (const auto& overlay : field.overlapItems) {
        // The null check has to come before isTaught, which takes the overlay by reference.
        if (teachesOverlay && overlay && isTaught(*overlay)) pieces.push_back(overlay);
    }
    return pieces;
}

// One member inside `searched` is enough to choose a group, and the whole group is returned, with
// its pieces outside the rectangle. Groups are tried in the order in which the level manager holds
// them.
Items FirstGroup(const TutorialSelection& selection, const Rect& searched) {
    const auto isInside = [&](const Ref<Item>& item) { return item && searched.Contains(item->object().Position()); };
    for (const Matches& group : LevelManager::Instance->matches) {
        // The size counts null entries too, although isInside passes over them.
        if (selection.Accepts(static_cast<int>(group.items.size())) && std::ranges::any_of(group.items, isInside)) {
            return group.items;
        }
    }
    return {};
}

Items FirstBonus(const Field& field, BonusItemTypes kind) {
    Items pieces = field.GetItemsWhere([kind](const Item& item) { return item.bonus && item.bonus->type == kind; });
    // Only a list with something in it is cut to one piece, since resizing an empty one would add
    // a default-made entry.
    if (!pieces.empty()) pieces.resize(1);
    return pieces;
}

// Only SelectMatch looks at `searched`; the other kinds search the board without regard to it.
Items Select(const TutorialSelection& selection, const Rect& searched) {
    const Field& field = *Field::Instance;
    switch (selection.selectionTypes) {
        case SelectionTypes::SelectMatch: return FirstGroup(selection, searched);
        case SelectionTypes::SelectBonus: return FirstBonus(field, selection.selectBonusItemType);
        case SelectionTypes::SelectAllBlocks: return field.GetItems();
        // The list has one entry even when the lookup gives null, and Pieces() then filters it
        // out.
        case SelectionTypes::SelectBlock: return {field.GetItem(selection.selectBlock)};
        case SelectionTypes::SelectRow: return field.GetRow(selection.selectRowColumn);
        case SelectionTypes::SelectColumn: return field.GetColumn(selection.selectRowColumn);
        case SelectionTypes::SelectItems: return TaughtPieces(field);
        case SelectionTypes::SelectDoubleBonus: return field.GetDoubleBonusItems();
        case SelectionTypes::DontSelectBlocks: break;
    }
    return {};
}

}  // namespace

Items TutorialSelection::Pieces(const Rect& searched) const { return LinqUtils::WhereNotNull(Select(*this, searched)); }

// The group's size stands on the left of each comparison. With `selectMatch` 5, MoreOrEquals takes
// groups of 5 and up, and Less takes those of 4 and below.
bool TutorialSelection::Accepts(int groupSize) const {
    switch (condition) {
        case Conditions::Equals: return groupSize == selectMatch;
        case Conditions::MoreOrEquals: return groupSize >= selectMatch;
        case Conditions::More: return groupSize > selectMatch;
        case Conditions::Less: return groupSize < selectMatch;
        case Conditions::LessOrEquals: return groupSize <= selectMatch;
    }
    // Reached only by a value outside the named conditions, which accepts no group.
    return false;
}

}  // namespace Corvella::Scripts
