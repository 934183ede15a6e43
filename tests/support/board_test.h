#pragma once

#include <set>

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "tests/support/level_test.h"

namespace Corvella::Scripts {

/// Plays the level scene on a drawn board, with every tutorial seen. The characters are those of
/// Settings/LevelLegend.json, and cells are (column, row) from the top left.
class BoardTest : public LevelTest {
protected:
    using Rows = std::vector<std::string>;
    using Cells = std::set<std::pair<int, int>>;

    static constexpr int kLevel = 500;

    /// The rest of the level's file; the texts are JSON.
    struct Rules {
        std::string legend = "{}";
        std::string targets = R"([{"kind": "Colors", "count": [999]}])";
        int moves = 30;
        /// The refill is all purple and orange by default, so it does not mix with the first four colours.
        std::string weights = "[0, 0, 0, 0, 1, 1]";
    };

    /// Returns when the board takes taps.
    void Start(const Rows& rows) { Start(rows, Rules()); }
    void Start(const Rows& rows, const Rules& rules);
    /// Only loads the scene.
    void Load(const Rows& rows, const Rules& rules);
    /// Plays a shipped level, in the game that is running when there is one, and returns when the board takes taps.
    void StartShipped(int number);

    /// Taps a cell and waits until the board is at rest.
    void Tap(int column, int row);
    /// Taps a cell and returns at once.
    void Touch(int column, int row) { TapCell(column, row); }

    /// Where the pieces that are gone stood before the last `Tap`, or at the start.
    Cells Cleared() const;
    static Cells Area(int left, int top, int right, int bottom);
    /// The board in the shared legend, without its overlays; a free cell is a space, and any other piece a `?`.
    Rows Picture() const;

    static Field& field() { return *Field::Instance; }
    static LevelManager& level() { return *LevelManager::Instance; }
    static Ref<Item> At(int column, int row) { return field().GetItem({column, row}); }
    static int MovesLeft();

private:
    void Begin();
    void RememberPieces();

    std::vector<std::pair<Vec2i, Ref<Item>>> remembered_;
};

}  // namespace Corvella::Scripts
