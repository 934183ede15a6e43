/*
 * Uses boosters through the buttons a player would click, and checks both the board and the counts
 * in the save record. Use arms a booster, taps a cell, lets the board settle and reports which of
 * the earlier pieces are gone. Unless a test sets a count itself, it expects to start from three,
 * so 2 means that one was spent and 3 that none was lost.
 */
#include "board/field.h"
#include "board/pieces/item.h"
#include "core/game_manager.h"
#include "core/preferences.h"
#include "economy/counters/gui_counter.h"
#include "tests/support/journey_test.h"

namespace Corvella::Scripts {

namespace {

class Boosters : public JourneyTest {
protected:
    using Cells = std::vector<Vec2i>;

    /// Uses a booster on a cell, and returns the cells whose pieces it destroyed.
    Cells Use(std::string_view booster, Vec2i cell) {
        std::vector<std::pair<Vec2i, Ref<Item>>> before;
        // The place is stored beside the reference because surviving pieces may fall elsewhere,
        // and the reference turns empty once its piece goes back to the pool. Refilled pieces are
        // not in this list, so they cannot be mistaken for survivors.
        for (const Ref<Item>& item : Field::Instance->items) before.emplace_back(item->pos, item->UntilPooled());
        Click(booster);
        TapCell(cell.x, cell.y);
        game->Wait(1.5);
        Settle();
        ExpectSoundBoard();

        Cells destroyed;
        for (const auto& [place, item] : before) {
            if (!item) destroyed.push_back(place);
        }
        return destroyed;
    }

    static std::vector<int> Colors() {
        std::vector<int> colors;
        for (const PieceState& piece : Now().pieces) colors.push_back(piece.color);
        return colors;
    }
};

TEST_F(Boosters, EachInLevelBoosterHasItsEffectAndCostsNoMove) {
    StartLevel(22, kEndless);
    EXPECT_EQ(Use("Boosters/Hammer", {1, 2}), (Cells{{1, 2}}));
    EXPECT_EQ(Use("Boosters/Torpedo", {3, 1}), (Cells{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}}));
    EXPECT_EQ(Use("Boosters/Pot", {4, 3}), (Cells{{4, 0}, {4, 1}, {4, 2}, {4, 3}, {4, 4}}));

    const std::vector<int> colors = Colors();
    // A double click must still use up one shuffle, not two, as the count of 2 below confirms.
    DoubleClick("Boosters/Random");
    Settle();
    EXPECT_NE(Colors(), colors);
    EXPECT_EQ(Now().moves, 2);
    for (const int count : {Record().B_Hammer(), Record().B_Torpedo(), Record().B_Pot(), Record().B_Random()}) {
        EXPECT_EQ(count, 2);
    }
}

TEST_F(Boosters, TheTorpedoAndThePotCrossTheLargestBoardFromEdgeToEdge) {
    StartLevel(22, R"({"targets": [{"kind": "Colors", "count": [900]}], "rows": [
        "rrbbggyyr", "bbggyyrrb", "rrbbggyyr", "bbggyyrrb", "rrbbggyyr",
        "bbggyyrrb", "rrbbggyyr", "bbggyyrrb", "rrbbggyyr", "bbggyyrrb"]})");
    // The board is nine wide and ten high, so from opposite corners the torpedo must clear a row
    // of 9 and the pot a column of 10.
    for (const Vec2i corner : {Vec2i{0, 0}, Vec2i{8, 9}}) {
        EXPECT_EQ(Use("Boosters/Torpedo", corner).size(), 9u);
        EXPECT_EQ(Use("Boosters/Pot", corner).size(), 10u);
    }
}

TEST_F(Boosters, TheHammerTakesACageOrOneLayerAndLeavesWhatIsBeneath) {
    StartLevel(22, R"({"targets": [{"kind": "Colors", "count": [900]}], "rows": ["rrbbg", "bbggr", "r#b2g"]})");
    // The cage takes the blow, so the piece in it survives and no cell is reported as destroyed.
    EXPECT_EQ(Use("Boosters/Hammer", {1, 2}), Cells{});
    EXPECT_FALSE(Now().At({1, 2})->overlay);
    for (int hits = 0; hits < 2; ++hits) {
        // Checked before each hit: after the first, one layer must still be there, and the second
        // uncovers the coloured piece.
        EXPECT_NE(Now().At({3, 2})->type, PIECE_TYPE::COLOR_PIECE);
        Use("Boosters/Hammer", {3, 2});
    }
    EXPECT_EQ(Now().At({3, 2})->type, PIECE_TYPE::COLOR_PIECE);
}

TEST_F(Boosters, OnlyOneIsArmedAndNoneIsLost) {
    StartLevel(22, kEndless, [] { Record().SetB_Hammer(1); });
    Click("Boosters/Hammer");
    // Arming takes the booster from the count at once, and a second click puts it back, so the
    // count is 1 again.
    Click("Boosters/Hammer");
    EXPECT_EQ(Record().B_Hammer(), 1);
    Click("Boosters/Hammer");
    // Choosing the pot while the hammer is armed hands the hammer back; only the pot is spent,
    // from 3 to 2.
    EXPECT_EQ(Use("Boosters/Pot", {0, 0}).size(), 5u);
    EXPECT_EQ(Record().B_Hammer(), 1);
    EXPECT_EQ(Record().B_Pot(), 2);
}

TEST_F(Boosters, AToyThatReachesTheBottomLeavesTheBoosterArmed) {
    StartLevel(22, R"({"targets": [{"kind": "Ingredient", "count": [2]}], "legend": {"T": {"piece": "Ingredient"}},
                       "rows": ["Tg", "rb", "rb", "rg", "ry"]})");
    // Clearing the four reds under the toy sends it down the column. The hammer is armed while the
    // toy is still there, and must stay armed after the toy has left and been counted.
    TapCell(0, 4);
    Click("Boosters/Hammer");
    ASSERT_TRUE(Field::Instance->isToyPresentInThisColoumn(0));
    Settle();
    EXPECT_EQ(Now().targets[0].count, 1);
    EXPECT_EQ(GameManager::Instance->boostTypesGame, std::vector{BoostType::Hammer});
}

TEST_F(Boosters, OneStillArmedWhenPlayEndsIsRefunded) {
    const std::function<void()> endings[] = {
        [] { Manager().moves->SetValue(0); },
        [] { Manager().SetGameState(GameState::PreWin); },
        [this] { game->LoadScene("3_GAME"); },
        [this] { Relaunch("2_MAP"); },
    };
    for (const auto& end : endings) {
        StartLevel(22, kEndless);
        Click("Boosters/Hammer");
        // Arming has already lowered the count from 3 to 2, so the 3 expected after each ending
        // can come only from a refund.
        ASSERT_EQ(Record().B_Hammer(), 2);
        end();
        game->Wait(0.5);
        EXPECT_EQ(Record().B_Hammer(), 3);
        EXPECT_TRUE(GameManager::Instance->boostTypesGame.empty());
    }
}

TEST_F(Boosters, ALockedOneNamesItsLevel) {
    StartLevel(13, kEndless);
    Click("Boosters/Torpedo");
    EXPECT_TRUE(Shows("opens at level 14"));
    EXPECT_EQ(Record().B_Torpedo(), 3);

    OpenMap(4);
    Click("HudController::LevelButtonPressed");
    Click("Bomb");
    EXPECT_TRUE(Shows("opens at level 7"));
}

TEST_F(Boosters, OneThatHasRunOutIsBoughtOnceAndCanThenBeUsed) {
    StartLevel(22, kEndless, [] {
        Record().SetB_Hammer(0);
        Record().SetCoins(300);
    });
    Click("Boosters/Hammer");
    DoubleClick("BoostShop::BuyBoost");
    // A purchase costs 120 coins and brings three hammers. Had the double click bought twice, 60
    // coins would be left.
    EXPECT_EQ(Record().Coins(), 180);
    EXPECT_EQ(Use("Boosters/Hammer", {0, 0}).size(), 1u);
    EXPECT_EQ(Record().B_Hammer(), 2);
}

TEST_F(Boosters, ChosenOnesAreSpentOnlyWhenTheLevelStarts) {
    OpenMap(22, kEndless, [] { Record().SetHearts(0); });
    Click("HudController::LevelButtonPressed");
    // The second click on the bomb takes it back out, which leaves the rocket and the pinwheel
    // chosen.
    for (const char* booster : {"Rocket", "Bomb", "Pinwheel", "Bomb"}) Click(booster);
    Click("PlayMenu::StartLevel");
    // Without hearts the level does not start, so nothing is spent yet. The choice must survive
    // until the second attempt, which succeeds with one heart.
    EXPECT_EQ(Record().B_Rocket(), 3);

    Record().SetHearts(1);
    PressBack();
    DoubleClick("PlayMenu::StartLevel");
    WaitForState(GameState::Playing);
    game->Wait(2);
    EXPECT_EQ(std::ranges::count_if(Now().pieces, &PieceState::bonus), 2);
    EXPECT_EQ((std::array{Record().B_Rocket(), Record().B_Bomb(), Record().B_PinWheel()}), (std::array{2, 3, 2}));
}

TEST_F(Boosters, TheUnlockGiftIsGivenOnceHoweverThePopupGoes) {
    const std::function<void()> exits[] = {
        [this] { DoubleClick("BoosterUnlockController::OkButtonClicked"); },
        [this] { PressBack(); },
        [this] { Relaunch("2_MAP"); },
    };
    for (const auto& leave : exits) {
        OpenMap(14, kEndless, [] {
            // The count starts at zero and the gift is two, so a lost gift would leave 0 and a
            // repeated one 4.
            Record().SetB_Torpedo(0);
            Prefs().SetInt("BonusUnlockLastLevel", 1);
        });
        WaitFor([this] { return Shows("Torpedo"); });
        leave();
        game->Wait(3);
        EXPECT_EQ(Record().B_Torpedo(), 2);
    }
}

}  // namespace

}  // namespace Corvella::Scripts
