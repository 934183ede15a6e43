/*
 * Plays small boards drawn as rows of characters and checks how obstacles give way to groups,
 * bonuses and direct hits, with and without a cage. StartWith places the piece under test as X and
 * lists it as the first target, so Remaining reads what is left from the front of the target list.
 * The tests then tap cells or hit a piece directly, and look at that target, at the overlays, or
 * at a Ref from UntilPooled that turns null once the piece has gone.
 */
#include "board/pieces/overlap_item.h"
#include "level/targets/target_object.h"
#include "tests/support/board_test.h"

namespace Corvella::Scripts {
namespace {

// Cannot be confused with a real result of GroupsToClear, which counts from 1.
constexpr int kNever = -1;

class Obstacles : public BoardTest {
protected:
    /// X in the rows is this piece, red when it has colours, and its target is `count` or else all of them.
    void StartWith(const Rows& rows, const std::string& piece, int count = 0, const std::string& more = "") {
        // `more` lands right behind the piece's name inside the JSON object, so it must be empty
        // or start with a comma. The 999 tiles keep a second target open after the piece's own is
        // met.
        Start(rows, {.legend = fmt::format(R"({{"X": {{"piece": "{}"{}}}}})", piece, more),
                     .targets = fmt::format(
                         R"([{{"kind": "{}", "count": [{}]}}, {{"kind": "Colors", "count": [999]}}])", piece, count)});
    }

    static int Remaining() { return level().targetObjects.front()->Count(); }
    // Slots without an overlay hold a null Ref, which the projection to the raw pointer leaves out
    // of the count.
    static int CountOverlays() { return std::ranges::count_if(field().overlapItems, &Ref<OverlapItem>::get); }

    /// Blasts red, yellow, red ... beside the piece, one tile touching it each time.
    int GroupsToClear(const std::string& piece, const std::string& more) {
        // Colours alternate so that neighbouring pairs stay separate groups. Each tap on the
        // bottom row clears one pair and drops the next beside the piece, and the six rows supply
        // the six taps.
        StartWith({"_yy", "_rr", "_yy", "_rr", "_yy", "Xrr"}, piece, 1, more);
        const Ref<Item> obstacle = At(0, 5)->UntilPooled();
        for (int groups = 1; groups <= 6; ++groups) {
            Tap(1, 5);
            if (!obstacle) return groups;
        }
        return kNever;
    }
};

struct Rule {
    std::string piece;
    int groups;
    int groupsWhenCaged;
    bool fallsToOneRocket;
    std::string more;
};

class ObstacleRule : public Obstacles, public testing::WithParamInterface<Rule> {};

TEST_P(ObstacleRule, HoldsAgainstGroupsACageAndARocket) {
    const Rule& rule = GetParam();
    EXPECT_EQ(GroupsToClear(rule.piece, rule.more), rule.groups);
    // The cage is added behind the rule's own JSON, so a layered piece keeps its layers under it.
    EXPECT_EQ(GroupsToClear(rule.piece, rule.more + R"(, "overlay": "Cage")"), rule.groupsWhenCaged);

    // The rocket lies beside the piece in the same row and is tapped once.
    StartWith({"_rr", "X-g"}, rule.piece, 1, rule.more);
    const Ref<Item> obstacle = At(0, 1)->UntilPooled();
    Tap(1, 1);
    EXPECT_EQ(!obstacle, rule.fallsToOneRocket);
}

// A cage mostly costs one more group, as for Pot, 3 and then 4. The pieces with layers keep their
// number, and so does Vault. BallColored and BoxColored go from 1 to 3 because they are red and
// the second group is yellow: red takes the cage, yellow passes, red clears.
const Rule kRules[]{
    {"BallItemNoncolor", 1, 2, true},
    {"BallColored", 1, 3, true},
    {"BoxColored", 1, 3, true, R"(, "layer": 1)"},
    {"FishPond", 1, 2, true},
    {"FighterJet", 1, 2, true},
    {"Leaves", 3, 3, false, R"(, "layer": 3)"},
    {"Plank", 2, 2, false, R"(, "layer": 2)"},
    {"Bricks", 2, 2, false, R"(, "layer": 2)"},
    {"TableLamp", 2, 3, false},
    {"Honey", 2, 3, false},
    {"Pot", 3, 4, false},
    {"ParcelBox", 3, 4, false},
    {"IceBreak", 4, 5, false},
    {"Flower", 3, 4, false},
    {"RingBox", 2, 3, false},
    {"CatCollect", 2, 3, false},
    {"Vault", 2, 2, false},
    {"Stone", kNever, kNever, true},
    {"HandwashBubbles", 1, 2, true},
    {"LightingSeries", 1, 2, true},
    {"JellySpreading", 1, 2, true},
    {"Aquarium", kNever, kNever, false},
    {"BalloonPump", kNever, kNever, false},
    {"DuckBubble", kNever, kNever, false},
    {"Crate", 2, 2, false, R"(, "layer": 2)"},
};

// The piece names the test, and gtest wants unique names, so a piece can have just one row here.
INSTANTIATE_TEST_SUITE_P(Every, ObstacleRule, testing::ValuesIn(kRules),
                         [](const auto& row) { return row.param.piece; });

TEST_F(Obstacles, StandsLoseSomethingToEveryTileWhileStagedPiecesLoseOneHitAMove) {
    const std::tuple<std::string, int, int> stands[]{
        {"CanStack", 9, 7}, {"BottlesBox", 4, 3}, {"BottlesBoxSingle", 4, 2}, {"BirdCage", 1, 1}};
    for (const auto& [piece, before, after] : stands) {
        // The red pair touches the 2 by 2 stand with both its tiles. CanStack and BottlesBoxSingle
        // lose one for each tile, BottlesBox loses one in all, and BirdCage still shows 1.
        StartWith({"X+rb", "++rb"}, piece, before);
        Tap(2, 0);
        EXPECT_EQ(Remaining(), after) << piece;
    }
    // Red tiles touch the honey from above and from the right, yet it takes one hit of the two it
    // needs, so it still counts as 1.
    StartWith({"rrb", "Xrb"}, "Honey");
    Tap(1, 0);
    EXPECT_EQ(Remaining(), 1);
}

TEST_F(Obstacles, AStandCountsInFullWhenItIsEmptied) {
    for (const auto& [piece, count] : {std::pair{"CanStack", 9}, {"BottlesBoxSingle", 4}, {"BirdCage", 1}}) {
        StartWith({"__yy", "__rr", "__rr", "__yy", "__yy", "__rr", "X+rr", "++-g"}, piece, count);
        // The limit of 20 keeps a stand that refuses to go from hanging the test.
        for (int moves = 0; At(0, 7) && moves < 20; ++moves) {
            field().CreateItem("Bomb", {2, 7});
            Tap(2, 7);
        }
        EXPECT_EQ(Remaining(), 0) << piece;
    }
}

TEST_F(Obstacles, ACageTakesTheHitThatWouldHaveClearedItsPiece) {
    for (const std::string piece :
         {"ButterFly", "BirdHouse", "BirdCage", "CanStack", "BottlesBox", "BottlesBoxSingle"}) {
        StartWith({"__yy", "X+rr", "++gg"}, piece, 99, R"(, "overlay": "Cage")");
        const Ref<Item> caged = At(0, 1)->UntilPooled();
        for (int hits = 0; CountOverlays() > 0 && hits < 20; ++hits) {
            // Direct hits do not pass through a move, so the counter is advanced by hand to make
            // each one count as a move of its own.
            ++level().moveCounter;
            caged->DestroyItemStart({});
        }
        EXPECT_EQ(CountOverlays(), 0) << piece;
        ASSERT_TRUE(caged) << piece;
    }
}

TEST_F(Obstacles, ARingBoxClosesAfterAMoveThatMissesIt) {
    StartWith({"_yy_bb", "Xrr_gg"}, "RingBox");
    // RingBox goes after two groups in a row. Here the tap on column 4 comes between two that
    // touch it, so the second touch finds it closed again and 1 remains.
    for (const int column : {1, 4, 1}) Tap(column, 1);
    EXPECT_EQ(Remaining(), 1);
}

TEST_F(Obstacles, AButterflyStepsThroughTheColoursThatAreDealt) {
    StartWith({"_bb", "_yy", "Xgg"}, "ButterFly");
    for (const int color : {4, 5, 4}) {
        Tap(1, 2);
        EXPECT_EQ(At(0, 2)->GetColor(), color);
    }
}

TEST_F(Obstacles, JellySpreadsOnlyAfterAMoveThatSparedIt) {
    StartWith({"ybgrr", "Xygbb"}, "JellySpreading");
    Tap(3, 0);
    EXPECT_EQ(Remaining(), 2);
    // Where the new jelly lies decides the count: if the green pair touches it, 1 is left, and if
    // the pair misses, it spreads to 3. Either way it is not 2.
    Tap(2, 0);
    EXPECT_NE(Remaining(), 2);
    // Three jellies lose one to the red pair. A spread in the same move would bring the count back
    // to 3.
    StartWith({"Xrr", "Xyy", "Xgg"}, "JellySpreading");
    Tap(1, 0);
    EXPECT_EQ(Remaining(), 2);
}

TEST_F(Obstacles, EachJellyThatAGroupHitsIsHeardOnce) {
    // The left jelly is touched by two red tiles and the right one by one, so a sound for each
    // touch would make 3.
    StartWith({"XrX",  //
               "rry"},
              "JellySpreading");
    Tap(1, 1);
    EXPECT_EQ(TimesPlayed("Effects/HitVariations_1"), 2);
}

TEST_F(Obstacles, ABoardOnWhichNoTwoTilesCanTouchIsLostAndNotRecolouredForEver) {
    // Jelly separates the two tiles, so no choice of colours can make a pair. The limit of 10
    // turns endless recolouring into a failure.
    StartWith({"XXX", "rXy"}, "JellySpreading");
    WaitFor([] { return level().GetGameState() == GameState::GameOver; }, 10);
}

TEST_F(Obstacles, ABlockOfLampsGoesTogetherAndCountsEachOnce) {
    // Five lamps are joined, and neither the red nor the yellow column touches the one at (2, 2).
    // The four that were touched wait for it, so all 5 still count.
    StartWith({"rXXy", "rXXy", "1_X1"}, "LightingSeries");
    Tap(0, 0);
    Tap(3, 0);
    EXPECT_EQ(Remaining(), 5);
    // Now red and yellow between them touch the whole block of four, and yellow also touches the
    // single lamp at (4, 0), so 5 falls to 0.
    StartWith({"rXXyX", "rXXy1"}, "LightingSeries");
    Tap(0, 0);
    Tap(3, 0);
    EXPECT_EQ(Remaining(), 0);
}

TEST_F(Obstacles, GeneratorsGiveWhileTheirTargetIsOpen) {
    StartWith({"rrb", "Xrb"}, "Aquarium", 5);
    Tap(1, 0);
    EXPECT_EQ(Remaining(), 3);

    // Two red tiles touch the piece, as they did the Aquarium, which gave 2, but here the move
    // yields a single bubble.
    StartWith({"rrbgyg", "Xrbygy"}, "DuckBubble", 5);
    Tap(1, 0);
    EXPECT_EQ(CountOverlays(), 1);

    StartWith({"rrbgyg", "Xrbygy"}, "BalloonPump", 5);
    Tap(1, 0);
    EXPECT_EQ(field().GetTargetItemCountFromField("BallItemNoncolor"), 1);

    StartWith({"_yy", "Xrr"}, "BirdHouse", 1);
    Tap(1, 1);
    game->Wait(2);
    EXPECT_EQ(Remaining(), 0);
    EXPECT_FALSE(field().isItemAvailableInField(PIECE_TYPE::BIRD_HOUSE));
}

TEST_F(Obstacles, ABubbleLeavesAloneAnOverlayThatItsCellHasGainedMeanwhile) {
    StartWith({"Xrrg"}, "DuckBubble", 5);
    // Touch leaves the move unsettled, so the cage can be put on the cell while the bubble is
    // still on its way.
    Touch(1, 0);
    field().GenerateOverlapItemOnDemand(*At(3, 0), "Cage");
    Settle();
    EXPECT_EQ(CountOverlays(), 1);
    EXPECT_TRUE(At(3, 0)->isOverlapItemToDestory());
    ExpectSoundBoard();
}

TEST_F(Obstacles, TheLastSoapCompletesItsTargetWhenABonusTakesIt) {
    StartWith({"_rr", "X-g"}, "HandwashBubbles");
    EXPECT_FALSE(level().targetObjects.front()->IsDone());
    Tap(1, 1);
    EXPECT_TRUE(level().targetObjects.front()->IsDone());
}

TEST_F(Obstacles, ToysAreCollectedAtTheBottomEvenFromACage) {
    StartWith({"Xg", "rr"}, "Ingredient", 1);
    Tap(0, 1);
    EXPECT_EQ(Remaining(), 0);
    StartWith({"_gg", "Xrr"}, "Ingredient", 1, R"(, "overlay": "Cage")");
    Tap(1, 1);
    EXPECT_EQ(Remaining(), 0);
    StartWith({"X+g", "++g", "rrb"}, "IngredientBig");
    Tap(0, 2);
    EXPECT_EQ(Remaining(), 0);
}

TEST_F(Obstacles, AToyThatABonusFreesIsCollectedAtTheBottomAndNowhereElse) {
    for (const char* row : {"X-g", "X*g"}) {
        StartWith({"_gg", row}, "Ingredient", 1, R"(, "overlay": "Cage")");
        Tap(1, 1);
        EXPECT_EQ(Remaining(), 0) << row;
    }
    // The toy starts one row above the bottom. The rocket and then a blast beside it may free it,
    // but must not collect it there.
    StartWith({"X-g", "4rr"}, "Ingredient", 1, R"(, "overlay": "Cage")");
    Tap(1, 0);
    At(1, 0)->DestroyItemStart({.destroyAround = true});
    Settle();
    EXPECT_EQ(Remaining(), 1);
}

}  // namespace
}  // namespace Corvella::Scripts
