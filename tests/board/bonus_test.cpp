/*
 * Checks which cells each bonus and each pair of neighbouring bonuses clears, and what the board
 * allows while they work. Boards are drawn as rows of text from the top: - and | are rockets, * is
 * a bomb, @ a pinwheel, a digit a crate with that many layers and _ a hole. A test starts a board,
 * taps or activates a bonus, lets the game run and compares the cells cleared or the picture left.
 * Tests whose outcome could hang on timing run at several frame rates; the others use the plain
 * fixture.
 */
#include "board/bonuses/rocket.h"
#include "board/pieces/overlap_item.h"
#include "tests/support/board_test.h"

namespace Corvella::Scripts {
namespace {

/// A board to tap, and the same board with an x on every piece that must go.
struct Blast {
    const char* name;
    // Column, then row, both from 0 at the top left: {2, 1} is the third cell of the second row.
    Vec2i tap;
    std::vector<std::string> board;
    // Same shape as the board. In the pinwheel's case the reds at (2, 0) and (1, 1) are marked,
    // and so is the crate at (1, 2) under a red, but not the one at (3, 2), which touches no red.
    std::vector<std::string> cleared;
};

// clang-format off
const Blast kBlasts[]{
    {"Rocket", {1, 1},
     {"rgbyrgbyr",
      "b-rgbyrgb",
      "rgbyrgbyr"},
     {".........",
      "xxxxxxxxx",
      "........."}},
    {"UprightRocketAcrossAHole", {1, 1},
     {"rgb", "b|r", "r_b", "byr", "rgb"},
     {".x.", ".x.", "...", ".x.", ".x."}},
    {"RocketTurnsTheRocketThatItMeets", {0, 1},
     {"rgbyr",
      "-yr-b",
      "rgbyr"},
     {"...x.",
      "xxxxx",
      "...x."}},
    {"BombInACorner", {0, 0},
     {"*rg", "byr", "grb"},
     {"xx.", "xx.", "..."}},
    {"BombSetsOffABomb", {0, 0},
     {"*rgb", "b*ry", "grbg", "ybgr"},
     {"xxx.", "xxx.", "xxx.", "...."}},
    {"PinwheelTakesItsColourAndTheCratesBesideIt", {0, 0},
     {"@gry",
      "brgb",
      "y1b1"},
     {"x.x.",
      ".x..",
      ".x.."}},
    {"TwoRockets", {2, 1},
     {"rgbyr",
      "b--gb",
      "rgbyr",
      "byrgb"},
     {"..x..",
      "xxxxx",
      "..x..",
      "..x.."}},
    {"RocketAndBombByTheRocket", {2, 2},
     {"rgbyrgb",
      "byrgbyr",
      "rg-*rgb",
      "byrgbyr",
      "rgbyrgb"},
     {"..xxx..",
      "xxxxxxx",
      "xxxxxxx",
      "xxxxxxx",
      "..xxx.."}},
    {"RocketAndBombByTheBomb", {2, 1},
     {"rgbyr",
      "by*gb",
      "rg|yr",
      "byrgb",
      "rgbyr"},
     {"xxxxx",
      "xxxxx",
      "xxxxx",
      ".xxx.",
      ".xxx."}},
    {"TwoBombsAndWhatFallsIntoTheirCells", {3, 3},
     {"rgbyrgb",
      "byrgbyr",
      "rgbyrgb",
      "byr**yr",
      "rgbyrgb",
      "byrgbyr",
      "rgbyrgb"},
     {"...xx..",
      ".xxxxx.",
      ".xxxxx.",
      ".xxxxx.",
      ".xxxxx.",
      ".xxxxx.",
      "......."}},
    {"TwoPinwheels", {0, 0},
     {"@@gbyrgbyrgby",
      "ybyrgbyrgby1Q"},
     {"xxxxxxxxxxxxx",
      "xxxxxxxxxxxxx"}},
};
// clang-format on

class AtAnyFrameRate : public BoardTest, public testing::WithParamInterface<int> {
protected:
    AtAnyFrameRate() {
        // GetParam is static, so the lambda needs no capture.
        configure = [](DriverOptions& options) { options.fps = GetParam(); };
    }

    // Turns a drawing into the set of its marked cells: .x. in row 1 adds (1, 1).
    static Cells Marked(const Rows& rows) {
        Cells cells;
        for (int y = 0; y < std::ssize(rows); ++y) {
            for (int x = 0; x < std::ssize(rows[y]); ++x) {
                if (rows[y][x] == 'x') cells.emplace(x, y);
            }
        }
        return cells;
    }
};

// Frames of about 67, 17 and 7 milliseconds, so that a result which depends on the length of a
// step shows up.
INSTANTIATE_TEST_SUITE_P(Bonuses, AtAnyFrameRate, testing::Values(15, 60, 144));

TEST_P(AtAnyFrameRate, EachBonusAndPairClearsExactlyItsCells) {
    for (const Blast& blast : kBlasts) {
        SCOPED_TRACE(blast.name);
        Start(blast.board);
        Tap(blast.tap.x, blast.tap.y);
        EXPECT_EQ(Cleared(), Marked(blast.cleared));
        // The whole chain costs one move, however many other bonuses it sets off.
        EXPECT_EQ(MovesLeft(), Rules().moves - 1);
    }
}

TEST_P(AtAnyFrameRate, ABombPairStopsTheWobbleThatItStartedWhereverThePiecesFell) {
    struct Case {
        const char* name;
        Rows board;
        // Set only where something beneath the pair must be cleared before it is touched.
        std::optional<Vec2i> firstTap;
    };
    // Swallowed rockets, or a blast beneath, open the columns under the square while the pair shakes; a crate stays.
    const Case cases[]{{"ABombThenRocketsThenABomb",
                        {"rgbyrgb",  //
                         "byr*gyr",  //
                         "rgb|ygb",  //
                         "byr|byr",  //
                         "rgb*rgb",  //
                         "byrgbyr",  //
                         "rgbyrgb"}},
                       {"TwoBombsAsTheColumnsBesideThemFall",
                        {"rgbyrgb",  //
                         "byr**yr",  //
                         "rgbyrgb",  //
                         "byrgbyr",  //
                         "rgbyrgb",  //
                         "byrgbyr",  //
                         "rgbyrgb",  //
                         "byrrrry",  //
                         "rgbyrgb"},
                        Vec2i{3, 7}},
                       {"TwoBombsBesideACrateThatOutlivesTheBlast",
                        {"rgbyrgb",  //
                         "by3**yr",  //
                         "rgbyrgb"}}};
    for (const auto& [name, board, firstTap] : cases) {
        SCOPED_TRACE(name);
        Start(board);
        // As a pinwheel's bolt leaves a piece wobbling, outside the pair's square.
        const Ref<Task> otherWobble = At(0, std::ssize(board) - 1)->Shiver(10, 2);
        // The four reds in columns 2 to 5 of row 7 lie under both bombs. Once they are gone the
        // columns above drop, and the pair is touched as soon as input is allowed again.
        if (firstTap) {
            Touch(firstTap->x, firstTap->y);
            WaitFor([] { return level().isPlayerItemInputAllowed; });
        }
        // Cell (3, 1) holds a bomb on all three boards.
        Touch(3, 1);
        Settle();
        // The pair may end only the wobbles that it began, so this one must outlast it. It is then
        // stopped by hand, before the board is checked for leftovers.
        EXPECT_TRUE(otherWobble);
        Stop(otherWobble);
        ExpectSoundBoard();
    }
}

TEST_P(AtAnyFrameRate, PinwheelTurnsItsColourIntoItsPartnerAndFiresEachCopyOnce) {
    Start({"rgbygr",  //
           "gbygby",  //
           "rygbyg",  //
           "@*ygbr"});
    Touch(0, 3);
    // The board has four reds, at (0, 0), (5, 0), (0, 2) and (5, 3). This catches the moment when
    // each has become a bomb and none has gone off, with the pinwheel and its partner still in
    // place.
    WaitFor([] { return level().destroyingBonusesList.size() == 4; });
    EXPECT_EQ(Picture(), (Rows{"*gbyg*", "gbygby", "*ygbyg", "@*ygb*"}));
    Settle();
    // One explosion for each copy; the partner bomb adds none of its own.
    EXPECT_EQ(TimesPlayed("BombExplosion"), 4);
    EXPECT_FALSE(field().HasTappableBonus());
}

TEST_P(AtAnyFrameRate, TwoPinwheelsTakeEveryCageButNoToy) {
    // Nothing beside the caged toy breaks, so only the circle can reach its cage.
    Start({"@@y_",  //
           "gbTC"},
          {.legend = R"({"T": {"piece": "Ingredient"}, "C": {"piece": "Ingredient", "overlay": "Cage"}})"});
    Touch(0, 0);
    WaitFor([] { return !At(1, 0); });
    EXPECT_TRUE(At(0, 0)) << "the partner leaves first";
    Settle();
    EXPECT_FALSE(field().GetOverlap({3, 1}));
    // The toy that the cage held on the bottom row is collected.
    EXPECT_EQ(Cleared(), (Cells{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {3, 1}}));
}

using Bonuses = BoardTest;

// Activates the bonus directly, without a tap, to pass in a callback of its own. The first three
// rows have a lone bonus, the others a pair side by side.
TEST_F(Bonuses, EveryKindAndPairReportsItsCompletionOnce) {
    for (const char* top : {"-gb", "*gb", "@gb", "--b", "*-b", "-*b", "**b", "@-b", "*@b", "@@b"}) {
        SCOPED_TRACE(top);
        Start({top, "ryr"});
        int reports = 0;
        At(0, 0)->bonus->ActivateBonus(true, [&] { ++reports; });
        // A fixed wait leaves room for a second report to arrive, so the count below catches both
        // a lost one and a repeated one.
        game->Wait(8);
        EXPECT_EQ(reports, 1);
        EXPECT_FALSE(field().HasTappableBonus());
    }
}

TEST_F(Bonuses, ACageDoesNotKeepAFiredBonusOnTheBoard) {
    Start({"-gP", "ryb"}, {.legend = R"({"P": {"piece": "Pinwheel", "color": 2, "overlay": "Cage"}})"});
    Tap(0, 0);
    // Both corners belong to the area, so this is the whole top row, including the caged pinwheel
    // that the rocket set off.
    EXPECT_EQ(Cleared(), Area(0, 0, 2, 0));
    EXPECT_FALSE(field().GetOverlap({2, 0}));
}

TEST_F(Bonuses, LightningTakesACagedPieceWithItsCageAndTheNextCageHoldsAgain) {
    Start({"@gR", "byg"}, {.legend = R"({"R": {"piece": "Item", "color": 0, "overlay": "Cage"}})"});
    Tap(0, 0);
    // The red at (2, 0) goes at the first hit, whereas a cage hit by an ordinary group is lost in
    // place of its piece.
    EXPECT_EQ(Cleared(), (Cells{{0, 0}, {2, 0}}));

    field().GenerateOverlapItemOnDemand(*At(0, 1), "Cage");
    // A new cage must start with this flag down, or it would go together with its piece instead of
    // shielding it.
    EXPECT_FALSE(field().GetOverlap({0, 1})->destroyWithItem);
}

// The pinwheel is tapped alone or in a pair, or is reached by a rocket that was tapped. Three rows
// of red give it many targets, and so many frames in which input must stay shut.
TEST_F(Bonuses, TapsAreRefusedForAsLongAsAnyPinwheelIsAtWork) {
    for (const char* top : {"@*gbygbyg", "-gb@ygby@", "@@gbygbyg"}) {
        SCOPED_TRACE(top);
        Start({top, "rrrrrrrrr", "rrrrrrrrr", "rrrrrrrrr"});
        Touch(0, 0);
        game->Wait(1);
        while (field().isItemAvailableInField(PIECE_TYPE::BOOSTER_PINWHELL)) {
            // Asserts, so that the first bad frame ends the test instead of every later one
            // failing too.
            ASSERT_TRUE(level().isInputRestrictedDueToBoosterOperations);
            game->RunFrame();
        }
    }
}

TEST_F(Bonuses, GroupSizeChoosesTheHintAndTheBonus) {
    const std::pair<int, BonusItemTypes> cases[]{{5, BonusItemTypes::Rocket},
                                                 {6, BonusItemTypes::Rocket},
                                                 {7, BonusItemTypes::Bomb},
                                                 {8, BonusItemTypes::Bomb},
                                                 {9, BonusItemTypes::Pinwheel}};
    for (const auto& [size, type] : cases) {
        Start({std::string(size, 'g') + "bbbb"});
        // The hint is the bonus type plus one, which leaves 0 for no bonus. The four blues beside
        // the group are too few for any.
        EXPECT_EQ(At(0, 0)->bonusNum, static_cast<int>(type) + 1);
        EXPECT_EQ(At(size, 0)->bonusNum, 0);
        // The new bonus is expected in the tapped cell, not at the start of the group.
        Tap(2, 0);
        ASSERT_TRUE(At(2, 0)->bonus);
        EXPECT_EQ(At(2, 0)->bonus->type, type);
    }
    // Still the board of the last case: the pinwheel made from nine greens keeps their colour, 2.
    EXPECT_EQ(At(2, 0)->GetColor(), 2);
}

}  // namespace
}  // namespace Corvella::Scripts
