/*
 * Builds levels from drawn rows, plays them and reads the board back in the same characters.
 * Starting a level or tapping first records where the pieces stand, and the cleared cells are
 * worked out later from the records whose piece no longer exists. Both wait for the board to
 * settle, so results are read at rest.
 */
#include "tests/support/board_test.h"

#include <fmt/format.h>

#include "board/bonuses/rocket.h"
#include "board/pieces/layered_block.h"
#include "board/square.h"
#include "economy/counters/gui_counter.h"

namespace Corvella::Scripts {
namespace {

char SymbolOf(const Item& item) {
    // The rocket is asked for before the general bonus test, which would otherwise show it as '@'.
    if (const Ref<Rocket> rocket = item.bonus.As<Rocket>()) return rocket->IsHorrizontal() ? '-' : '|';
    if (item.bonus) return item.bonus->type == BonusItemTypes::Bomb ? '*' : '@';
    if (item.simpleItem) return "rygbpo"[item.GetColor()];
    if (item.object().Name() == "Crate") return static_cast<char>('0' + item.layeredBlock->currentLayer);
    return item.PieceType == PIECE_TYPE::BALLITEM_NONCOLOR ? 'Q' : '?';
}

}  // namespace

// The rules are pasted in as JSON and doubled braces print single ones. Rows rr and gg become
// ["rr", "gg"]: the separator supplies the inner quotes, the template the outer pair.
void BoardTest::Load(const Rows& rows, const Rules& rules) {
    OpenLevel(kLevel, fmt::format(R"({{"moves": {}, "weights": {}, "targets": {}, "legend": {}, "rows": ["{}"]}})",
                                  rules.moves, rules.weights, rules.targets, rules.legend, fmt::join(rows, R"(", ")")));
}

void BoardTest::Start(const Rows& rows, const Rules& rules) {
    Load(rows, rules);
    Begin();
}

void BoardTest::StartShipped(int number) {
    if (game) {
        EnterLevel(number);
    } else {
        OpenLevel(number);
    }
    Begin();
}

void BoardTest::Begin() {
    level().isSkipInitalObjectiveBanner = true;
    WaitForState(GameState::Playing);
    Settle();
    // Recorded after settling, so changes during the start do not count as cleared.
    RememberPieces();
}

void BoardTest::Tap(int column, int row) {
    RememberPieces();
    Touch(column, row);
    Settle();
}

void BoardTest::RememberPieces() {
    remembered_.clear();
    // The position is copied because it cannot be asked of a piece that is gone.
    for (const Ref<Item>& item : field().GetItems()) remembered_.emplace_back(item->pos, item);
}

BoardTest::Cells BoardTest::Cleared() const {
    Cells cells;
    for (const auto& [cell, item] : remembered_) {
        // A piece that merely fell still exists and is not counted.
        if (!item) cells.emplace(cell.x, cell.y);
    }
    return cells;
}

// Both corners are included: Area(0, 0, 1, 2) holds 6 cells.
BoardTest::Cells BoardTest::Area(int left, int top, int right, int bottom) {
    Cells cells;
    for (int x = left; x <= right; ++x) {
        for (int y = top; y <= bottom; ++y) cells.emplace(x, y);
    }
    return cells;
}

BoardTest::Rows BoardTest::Picture() const {
    Rows rows(field().size.y);
    for (const Square* square : field().squares) {
        const Item* item = field().GetItem(square->pos);
        // Characters are appended, so a row's squares must come from left to right.
        rows[square->pos.y] += item ? SymbolOf(*item) : square->CanMoveIn() ? ' ' : '_';
    }
    return rows;
}

int BoardTest::MovesLeft() { return level().moves->GetValue(); }

}  // namespace Corvella::Scripts
