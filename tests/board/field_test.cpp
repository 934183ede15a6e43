/*
 * Checks the rules of the board itself: falling and refilling, crates, cages and glass, balloons,
 * grouping, the object pool and automatic play. Most tests draw a small board as text, tap a cell
 * and compare the picture or the cleared cells with what the rules give. Colour weights fix what
 * drops in where a picture must be exact, and a legend gives letters to pieces that need more than
 * a plain symbol. The last test plays whole levels with random taps and checks the board's
 * consistency along the way.
 */
#include "board/pieces/color_component.h"
#include "board/pieces/overlap_item.h"
#include "board/pool/object_pooler.h"
#include "engine/base/random.h"
#include "engine/ui/slider.h"
#include "level/hud/game_ui_manager.h"
#include "tests/support/board_test.h"

namespace Corvella::Scripts {
namespace {

class Board : public BoardTest {
protected:
    // Only one of the six colours has any weight, so refills are purple and can be written into
    // the expected picture as p.
    static constexpr const char* kAllPurple = "[0, 0, 0, 0, 1, 0]";
    static constexpr const char* kCovered = R"({
        "R": {"piece": "Item", "color": 0, "overlay": "Cage"},
        "S": {"piece": "Item", "color": 0, "overlay": "GlassSquare"},
        "U": {"piece": "BallItemNoncolor", "overlay": "GlassSquare"}})";

    void CountReports() {
        LevelManager::OnDestroySprite.Subscribe(&listener_, [this](auto&&...) { ++reports; });
    }

    int reports = 0;

private:
    Trackable listener_;
};

TEST_F(Board, PiecesFallAcrossHolesAndTheTopRefills) {
    Start({"gb", "_y", "rr", "by"}, {.weights = kAllPurple});
    Tap(0, 2);
    // The g drops two rows, past the hole at (0, 1), to where a red was. In the other column y and
    // b drop one row each, and a purple enters on top of both.
    EXPECT_EQ(Picture(), (Rows{"pp", "_b", "gy", "by"}));
}

TEST_F(Board, CellsUnderACrateStayEmptyUntilItsLastLayerGoes) {
    Start({"grr", "2rr", ".bb"}, {.weights = kAllPurple});
    // The crate at (0, 1) blocks the way to the cell below it, which stays empty and is drawn as a
    // space.
    EXPECT_EQ(Picture(), (Rows{"grr", "2rr", " bb"}));
    Tap(1, 1);
    EXPECT_EQ(Picture(), (Rows{"gpp", "1pp", " bb"}));
    Tap(1, 1);
    // The second hit removes the last layer. The g falls from the top to the bottom, and two
    // purples follow it.
    EXPECT_EQ(Picture(), (Rows{"ppp", "ppp", "gbb"}));
}

TEST_F(Board, AnObstacleTakesOneHitAMove) {
    Start({"rrg", "r3b", "rQy"});
    Tap(0, 0);
    // The crate touches two of the cleared reds, (1, 0) and (0, 1), yet loses one layer and not
    // two.
    EXPECT_EQ(Picture()[1][1], '2');
    EXPECT_EQ(Cleared(), (Cells{{0, 0}, {1, 0}, {0, 1}, {0, 2}, {1, 2}}));
}

TEST_F(Board, AColouredBalloonPopsOnlyBesideItsColour) {
    Start({"ArrB"}, {.legend = R"({"A": {"piece": "BallColored"}, "B": {"piece": "BallColored", "color": 3}})"});
    Tap(1, 0);
    // The balloon of colour 3 at (3, 0) is also beside a cleared red, and stays.
    EXPECT_EQ(Cleared(), Area(0, 0, 2, 0));
}

TEST_F(Board, OverlaysSaveAPlainPieceOnceButGlassDoesNotSaveAnObstacle) {
    Start({"RrSU"}, {.legend = kCovered});
    Tap(0, 0);
    EXPECT_EQ(MovesLeft(), Rules().moves) << "a caged piece cannot be tapped";
    Tap(2, 0);
    // All three reds form the group, but the cage and the glass are lost in place of their pieces.
    // The ball at (3, 0) goes in spite of its glass.
    EXPECT_EQ(Cleared(), (Cells{{1, 0}, {3, 0}}));
    EXPECT_FALSE(At(0, 0)->overlapItem() || At(2, 0)->overlapItem());
    EXPECT_TRUE(At(0, 0)->touchable);
}

TEST_F(Board, ACagedPieceHoldsUpItsColumn) {
    Start({"gy", "Rb", "yy"}, {.legend = kCovered, .weights = kAllPurple});
    Tap(0, 2);
    // The red in the middle of the first column stays where it is, so the g above cannot drop and
    // the cell below stays empty. The second column falls and refills as usual.
    EXPECT_EQ(Picture(), (Rows{"gp", "ry", " b"}));
}

TEST_F(Board, APieceOrOverlayFinishedTwiceCountsOnceAndLeavesItsSuccessorAlone) {
    Start({"gR", "rb"}, {.legend = kCovered});
    CountReports();
    const Ref<Item> piece = At(0, 1);
    const Ref<OverlapItem> cage = field().GetOverlap({1, 0});
    piece->DestroyItemFinish();
    // Lets the g above drop into the cell, so the repeated calls below would remove the wrong
    // piece if they went by position.
    field().PrepareFallItems();
    piece->DestroyItemFinish();
    piece->PutBackIntoPool();
    EXPECT_EQ(Picture()[1], "gb");

    cage->nonColoredObstacle = true;
    At(1, 0)->PutBackIntoPool();
    cage->DestroyItemStart({});
    cage->DestroyItemStart({});
    // One report for the piece and one for the cage, although each was finished twice.
    EXPECT_EQ(reports, 2);
}

TEST_F(Board, AFallOfNoDistanceEndsAtOnce) {
    Start({"rr"});
    At(0, 0)->MoveTo();
    EXPECT_FALSE(At(0, 0)->falling);
    EXPECT_EQ(At(0, 0)->object().Position(), field().GetWorldPosition({0, 0}));
}

TEST_F(Board, AFallingPieceIsInNoGroupAndPromisesNoBonus) {
    Start({"ggggg", "rrbyb"});
    Touch(0, 1);
    WaitFor([] { return At(0, 1) && At(0, 1)->falling; });
    game->RunFrame();
    // Five greens in a row would promise a rocket. Two of them now drop after the reds below,
    // which leaves a group of three at rest.
    EXPECT_EQ(At(0, 1)->bonusNum, 0);
    EXPECT_EQ(At(4, 0)->localMatches, 3);
}

TEST_F(Board, AWildcardJoinsTheFirstGroupThatReachesIt) {
    Start({"rgb"});
    At(1, 0)->anyColor = true;
    game->RunFrame();
    EXPECT_EQ(level().matches.size(), 1u);
    // The wildcard pairs with the b at (2, 0), which leaves the r alone and makes one group in
    // all.
    EXPECT_EQ(At(2, 0)->localMatches, 2);
}

TEST_F(Board, TargetsDropInTheirColumnsWithinTheirBudget) {
    Start({"rr", "rr", "gb"}, {.targets = R"([{"kind": "BallColored", "count": [1],
                                  "spawn": {"chance": [0, 100], "color": [0, 2], "limited": true}}])",
                               .weights = kAllPurple});
    Tap(0, 0);
    // Only the second column may drop a balloon, and the budget is one. Of the two pieces that
    // refill this column, one is the balloon and the other an ordinary purple.
    EXPECT_EQ(Picture(), (Rows{"pp", "p?", "gb"}));
    EXPECT_EQ(At(1, 1)->GetColor(), 2);
}

TEST_F(Board, AGroupThatCannotBeTappedDoesNotHoldOffTheRegeneration) {
    Start({"RRg", "byb"}, {.legend = kCovered});
    // The two caged reds are the only group, and a cage refuses taps, so no move is left.
    WaitFor([] { return level().GetGameState() == GameState::Regen; }, 4);
}

TEST_F(Board, AFreshBoardOffersNoBonus) {
    Load(Rows(9, "........."), {.weights = "[1, 1, 1, 1, 0, 0]"});
    WaitFor([] { return level().levelLoaded; });
    for (const Item* item : field().items) EXPECT_EQ(item->bonusNum, 0);
}

TEST_F(Board, ReliefDealsRunsOfTheColoursInPlay) {
    Start({"rr"});
    level().IsMatchLevelDifficultyReductionRequired = true;
    const float weights[]{0, 1, 0, 1, 0, 0};
    // Starts with one piece of colour 0 already counted, which is part of the first run's length.
    std::vector<std::pair<int, int>> runs{{0, 1}};
    // Stops at the first piece of a fifth run, so the four runs checked below are complete.
    while (runs.size() < 5) {
        const int color = ColorGenerator::GenColor(weights);
        if (color != runs.back().first) runs.emplace_back(color, 0);
        ++runs.back().second;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(runs[i].first, (std::array{0, 1, 3, 1}[i]));
        EXPECT_TRUE(runs[i].second >= 6 && runs[i].second <= 10) << runs[i].second;
    }
}

TEST_F(Board, ThePoolReusesOnlyWhatMayBeReused) {
    Start({"rr"});
    ObjectPooler& pool = *ObjectPooler::Instance;
    for (const auto& [name, reused] : {std::pair("Bomb", true), std::pair("Crate", false)}) {
        const Ref<Object> first = pool.GetPooledObject(name);
        pool.PutBack(*first);
        EXPECT_EQ(pool.GetPooledObject(name) == first, reused) << name;
        // The object just handed out again must not be handed out a second time.
        EXPECT_NE(pool.GetPooledObject(name), first);
    }
    EXPECT_FALSE(pool.GetPooledObject("Nothing"));
}

TEST_F(Board, AutomaticPlayTapsABonusFirstAndThenGroups) {
    Start({"rrr", "gby", "-gb"});
    field().SetAI(true);
    EXPECT_TRUE(Cleared().contains({0, 2}));
    // At least three moves have been spent, so play went on after the rocket.
    WaitFor([] { return MovesLeft() < Rules().moves - 2; });
}

TEST_F(Board, TheRipplePanelTriesOutWhatItsControlsSay) {
    Start({"rr"});
    const Ref<Object> panel = GameUiManager::Instance->object().Find("RipplePanel");
    panel->SetActive(true);
    panel->Find("Speed/Bar")->Get<Slider>()->SetValue(2);
    Click("Inward");
    Click("ShockWavePanel::Try");
    EXPECT_TRUE(Shows("2.000"));
    EXPECT_EQ(ShockWaveManager::Instance->wave.Speed, 2);
    EXPECT_TRUE(ShockWaveManager::Instance->wave.RevSW);
}

class RandomPlay : public BoardTest, public testing::WithParamInterface<int> {};

// The end is exclusive, so the seeds are 1 to 6; even ones run at 60 frames a second and odd ones
// at 20.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 7));

TEST_P(RandomPlay, HastyTapsLeaveASoundBoardAndEndTheLevel) {
    configure = [](DriverOptions& options) {
        options.seed = GetParam();
        options.fps = GetParam() % 2 == 0 ? 60 : 20;
    };
    Start({"_...@...._", "..-....*..", "..O..Q..O.", ".....__...", ".|*....@@.", "#...Q....#", "....OO....",
           "21..@-..34"},
          {.targets = R"([{"kind": "BallItemNoncolor", "count": [60], "spawn": {"chance": 5}}])",
           .moves = 60,
           .weights = "[1, 1, 0.6, 0, 0, 0]"});
    // Seeded like the level, so a failing seed repeats the same taps.
    RandomStream finger(GetParam());
    const auto inPlay = [] { return !level().IsDecided() && level().GetGameState() != GameState::Prefailed; };
    for (int taps = 1; inPlay(); ++taps) {
        // Turns a level that never ends into a failure instead of an endless loop.
        ASSERT_LT(taps, 2000);
        Touch(finger.Range(0, field().size.x), finger.Range(0, field().size.y));
        // Too short for the board to come to rest each time, so taps land among falling pieces.
        // Only every fifteenth waits for it.
        game->Wait(0.31);
        if (taps % 15 != 0) continue;
        Settle();
        // Settling may have ended the level or begun a regeneration, and the check is meant for a
        // board in play.
        if (level().GetGameState() == GameState::Playing) ExpectSoundBoard();
    }
}

}  // namespace
}  // namespace Corvella::Scripts
