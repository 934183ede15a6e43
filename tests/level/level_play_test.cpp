/*
 * Plays small drawn boards from the first tap to a win or a loss and checks moves, targets,
 * bonuses, rewards and the order of game states. Start turns rows and rules into a level file and
 * opens it; the tests then tap cells, wait for a state or for the board to settle, and read the
 * result through Now. Setup that must be in place before play goes into the prepare function, and
 * driver options go into configure, which has to be set before Start.
 */
#include <fmt/ranges.h>

#include "board/bonuses/bonus_item.h"
#include "board/field.h"
#include "board/square.h"
#include "core/game_manager.h"
#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/settings/debug_settings.h"
#include "engine/base/time.h"
#include "engine/scene/scenes.h"
#include "tests/support/level_test.h"

namespace Corvella::Scripts {
namespace {

using Rows = std::vector<std::string>;
using enum GameState;

constexpr int kLevel = 5;

/// Drawn boards that ask for red tiles and are refilled with purple ones only.
class LevelPlay : public LevelTest {
protected:
    // The default target of 99 reds is far beyond what these boards hold, so a level is not won by
    // accident. A test that sets more replaces the weights, and with them the refill by one
    // colour.
    struct Rules {
        int moves = 10;
        int reds = 99;
        std::string more = R"("weights": [0, 0, 0, 0, 1, 0])";
    };

    static std::string File(const Rows& rows, const Rules& rules) {
        // Doubled braces print as single ones, and the join supplies the quotes between rows. The
        // contents of more follow a comma, so it must hold at least one entry for the text to stay
        // valid JSON.
        return fmt::format(R"({{"moves": {}, "targets": [{{"kind": "Colors", "count": [{}]}}], "rows": ["{}"], {}}})",
                           rules.moves, rules.reds, fmt::join(rows, R"(", ")"), rules.more);
    }

    void Start(const Rows& rows, const Rules& rules, const std::function<void()>& prepare = {}) {
        StartLevel(kLevel, File(rows, rules), prepare);
    }

    static int CountPieces(std::string_view name) { return std::ranges::count(Now().pieces, name, &PieceState::name); }
};

// clang-format off
const Rows kTwoPairs{"rrgy",
                     "gybg",
                     "bbyb"};
// The top row is one group of five, large enough to leave a bonus.
const Rows kFiveReds{"rrrrr",
                     "gybgy",
                     "bbybg"};
// clang-format on

TEST_F(LevelPlay, AGroupCostsAMoveAndCountsWhenItsPicturesLand) {
    Start(kTwoPairs, {.reds = 5});
    TapCell(3, 0);
    EXPECT_EQ(Now().moves, 10) << "a lone piece is no move";
    game->Wait(0.35);

    TapCell(0, 0);
    game->Wait(0.1);
    TapCell(0, 2);
    EXPECT_EQ(Now().moves, 9) << "the second tap came too soon";
    // The move is paid at once, but the target still reads 5 until the pictures of the two reds
    // land and bring it to 3.
    EXPECT_EQ(Now().targets[0].count, 5);
    Settle();
    EXPECT_EQ(Now().targets[0].count, 3);
    ExpectSoundBoard();
}

TEST_F(LevelPlay, ALargeGroupLeavesItsBonusOnTheTappedCellAndCountsInFull) {
    for (const auto& [size, bonus] : {std::pair{5, "Rocket"}, {7, "Bomb"}, {9, "Pinwheel"}}) {
        Start({std::string(size, 'r')}, {.reds = 20});
        TapCell(3, 0);
        Settle();
        EXPECT_EQ(Now().At({3, 0})->name, bonus);
        // The tapped cell turns into a bonus yet counts as well: a group of 5 lowers the target
        // from 20 to 15.
        EXPECT_EQ(Now().targets[0].count, 20 - size);
    }
    EXPECT_EQ(Now().At({3, 0})->color, 0) << "a pinwheel takes its group's colour";
}

TEST_F(LevelPlay, AnOldBonusNumberMakesNothing) {
    Start(kTwoPairs, {});
    // Leaves a bonus number on a lone, falling piece. The tap must not turn it into the bonus that
    // the number stands for.
    Field::Instance->GetItem({3, 0})->bonusNum = 2;
    Field::Instance->GetItem({3, 0})->falling = true;
    TapCell(3, 0);
    game->Wait(1);
    EXPECT_EQ(CountPieces("Bomb"), 0);
}

TEST_F(LevelPlay, OfTouchingBonusesTheTwoStrongestFireAndTheRestAreSwallowed) {
    Start({"gygyg", "ygygy", "--*gy"}, {});
    TapCell(0, 2);
    // The strongest comes first although another was tapped. The bonus between them is the third
    // and must vanish without firing.
    EXPECT_EQ(Manager().FirstBonusItem->pos, Vec2i(2, 2));
    EXPECT_EQ(Manager().SecondBonusItem->pos, Vec2i(0, 2));
    Settle();
    // Fifteen plain pieces fill the board of five by three, so none of the three bonuses is left.
    EXPECT_EQ(CountPieces("Item"), 15);
    EXPECT_EQ(Now().moves, 9);
    ExpectSoundBoard();
}

TEST_F(LevelPlay, ABonusWaitsForItsTutorialUnlessThereIsNoOtherMove) {
    // In the first row the two y tiles are a move, so the tap on the bonus is refused. In the
    // second no tiles match, and refusing it would leave the player stuck.
    for (const auto& [row, movesAfter] : {std::pair{"*gyy", 10}, {"*gyb", 9}}) {
        Start({row}, {}, [] { Record().SetIsSingleBonusTutorialShown(-1); });
        TapCell(0, 0);
        EXPECT_EQ(Now().moves, movesAfter) << row;
    }
}

TEST_F(LevelPlay, ADeadBoardGetsNewColoursForFree) {
    Start({"rgb", "gbr"}, {});
    WaitForState(Regen);
    WaitFor([&] { return Shows("No matches"); }, 1);
    Settle();
    // The weights allow a single colour, so the six new pieces form one group.
    EXPECT_EQ(Now().At({0, 0})->group, 6);
    EXPECT_EQ(Now().moves, 10);
    EXPECT_FALSE(Shows("No matches"));
}

TEST_F(LevelPlay, ChosenBoostersAppearOnceAsFarAsThereIsRoom) {
    Start({"rr"}, {}, [] { GameManager::Instance->boostTypes.assign(3, BoostType::Bomb); });
    game->Wait(2);
    // Three bombs are chosen for two cells. Both cells get one, and the list is emptied rather
    // than kept for later.
    EXPECT_EQ(CountPieces("Bomb"), 2);
    EXPECT_TRUE(GameManager::Instance->boostTypes.empty());
}

TEST_F(LevelPlay, ChosenBoostersAreNotLostWhenTheirPiecesGoFirst) {
    Start({"rgby", "gbyr"}, {}, [] { GameManager::Instance->boostTypes.assign(3, BoostType::Bomb); });
    // Takes away the plain pieces before the boosters have appeared, so those already picked to
    // become bombs are gone and others have to take their place.
    for (const Ref<Item>& piece : Field::Instance->GetItems()) {
        if (!piece->bonus) piece->PutBackIntoPool();
    }
    WaitFor([] { return CountPieces("Bomb") == 3; }, 3);
}

TEST_F(LevelPlay, ChosenBoostersNeverShareARowOrAColumn) {
    // clang-format off
    const Rows framed{".........",
                      ".........",
                      ".........",
                      "2.OOOOO.2",
                      "2.O...O.2",
                      "2.O._.O.2",
                      "2.O...O.2",
                      "3.OOOOO.3",
                      "311111113"};
    // clang-format on
    for (int seed = 1; seed <= 32; ++seed) {
        // Where the rockets go depends on the seed, and a single seed could pass by luck. It is
        // captured by value because configure outlives this pass of the loop.
        configure = [seed](DriverOptions& options) { options.seed = seed; };
        Start(framed, {.more = R"("colors": 3)"},
              [] { GameManager::Instance->boostTypes.assign(3, BoostType::Rocket); });
        WaitFor([] { return CountPieces("Rocket") == 3; });
        std::vector<Vec2i> rockets;
        for (const PieceState& piece : Now().pieces) {
            if (piece.name == "Rocket") rockets.push_back(piece.cell);
        }
        for (std::size_t i = 0; i < rockets.size(); ++i) {
            for (std::size_t j = i + 1; j < rockets.size(); ++j) {
                EXPECT_TRUE(rockets[i].x != rockets[j].x && rockets[i].y != rockets[j].y) << fmt::format(
                    "seed {}: ({}, {}) and ({}, {})", seed, rockets[i].x, rockets[i].y, rockets[j].x, rockets[j].y);
            }
        }
    }
}

TEST_F(LevelPlay, AWinPaysForSpareMovesWhetherOrNotItsShowIsSkipped) {
    for (const bool skip : {false, true}) {
        Start(kTwoPairs, {.moves = 4, .reds = 2}, [] { Record().SetHearts(2); });
        TapCell(0, 0);
        WaitForState(PreWinAnimation);
        game->Wait(0.6);
        // The tap comes while the show is running. Skipped or not, the win must pay the same and
        // leave the time scale at 1.
        if (skip) game->Tap({640, 360});
        WaitForState(Win);
        EXPECT_EQ(Time::Scale(), 1);
        // One of the four moves is used, so the three spare ones bring 30 of the 1030 coins.
        EXPECT_EQ(Record().isLastMatchWon_CoinAmount(), 500 + 3 * 10 + 500);
        EXPECT_EQ(Record().MatchLevelNum(), kLevel + 1);
        EXPECT_EQ(Record().Hearts(), 3);
    }
}

TEST_F(LevelPlay, AWinGoesOnWhenALateBlastTakesThePiecesChosenForRockets) {
    Start(kTwoPairs, {.moves = 6, .reds = 2});
    TapCell(0, 0);
    WaitForState(PreWinAnimation);
    // Empties the board during the show, so the pieces picked for rockets no longer exist. The
    // show must still reach Win instead of waiting for them.
    for (const Ref<Item>& piece : Field::Instance->GetItems()) piece->PutBackIntoPool();
    WaitForState(Win);
}

TEST_F(LevelPlay, AWonLevelNeverReturnsToPlay) {
    Start(kTwoPairs, {.moves = 1, .reds = 2}, [] { Record().SetHearts(2); });
    TapCell(0, 0);
    for (const GameState reached : {PreWin, Win}) {
        WaitForState(reached);
        // Tries to force other states on a level that is already won, including PreWin a second
        // time, which could otherwise pay the rewards again.
        for (const GameState late : {Tutorial, ShowIngameObjective, Playing, Prefailed, PreWin, GameOver}) {
            Manager().SetGameState(late);
            EXPECT_EQ(Now().state, reached);
        }
    }
    game->Wait(5);
    // One win, one heart and one level further: had any step of the win run twice, one of these
    // would be higher.
    EXPECT_EQ(Record().ConsecutiveLevelWinsCount(), 1);
    EXPECT_EQ(Record().Hearts(), 3);
    EXPECT_EQ(Record().MatchLevelNum(), kLevel + 1);
}

TEST_F(LevelPlay, ALastMoveThatMakesABonusHoldsOffTheOfferAndDecliningLoses) {
    Start(kFiveReds, {.moves = 1});
    TapCell(0, 0);
    game->Wait(2.2);
    // The five reds leave a rocket, so the offer of more moves is held back although no move is
    // left; it comes only after this moment.
    EXPECT_EQ(Now().state, Playing);
    WaitForState(Prefailed);
    game->Wait(1);
    game->PressKey(platform::Key::Back);
    WaitForState(GameOver);
    EXPECT_EQ(Prefs().GetInt(Pref::kConsecutiveFailCount), 1);
}

TEST_F(LevelPlay, FiveMovesLeftIsAnnouncedOnce) {
    Start(kTwoPairs, {.moves = 6});
    TapCell(0, 2);
    WaitFor([&] { return Shows("5 moves left"); });
    game->Wait(5);
    EXPECT_FALSE(Shows("5 moves left"));
    EXPECT_EQ(TimesPlayed("Effects/Notification1"), 1);
}

TEST_F(LevelPlay, ReliefTakesMoreFailuresInLaterLevels) {
    // Each limit is tried from both sides: three failures are enough at level 100 but not at 101,
    // and nine at 1000 but not at 1001.
    const std::tuple<int, int, bool> kCases[]{
        {100, 2, false}, {100, 3, true}, {101, 3, false}, {1000, 9, true}, {1001, 9, false}};
    for (const auto& [level, failures, relieved] : kCases) {
        StartLevel(level, File(kTwoPairs, {}), [&] { Prefs().SetInt(Pref::kConsecutiveFailCount, failures); });
        EXPECT_EQ(Manager().IsMatchLevelDifficultyReductionRequired, relieved) << level << ", " << failures;
    }
}

TEST_F(LevelPlay, ABrokenLevelGivesTheHeartBackAndOpensTheMap) {
    // The rows differ in length, so the level cannot be loaded. The heart goes from 2 to 3 and the
    // map opens instead.
    OpenLevel(kLevel, R"({"rows": ["rr", "r"]})", [] { Record().SetHearts(2); });
    WaitForScene("2_MAP");
    ExpectError("Level 5 cannot be played");
    EXPECT_EQ(Record().Hearts(), 3);
}

TEST_F(LevelPlay, TheSettingsLeadOutOfEveryLevelButTheFirst) {
    StartLevel(1, File(kTwoPairs, {}));
    Click("Gear");
    game->Wait(0.5);
    // Shows that the tray is open, so the missing Quit button below is not just hidden in a closed
    // tray.
    EXPECT_TRUE(CanClick("Tray/Music"));
    EXPECT_FALSE(CanClick("Tray/Quit"));

    Start(kTwoPairs, {});
    Click("Gear");
    Click("Tray/Quit");
    Click("Popup::QuitLevel");
    WaitForScene("2_MAP");
}

TEST_F(LevelPlay, AWinClosesTheExitPopup) {
    Start(kTwoPairs, {.reds = 2});
    TapCell(0, 0);
    // The popup is opened after the winning tap but before the win is declared, so the win has to
    // close it.
    game->PressKey(platform::Key::Back);
    WaitFor([&] { return CanClick("Popup::QuitLevel"); });
    WaitForState(PreWin);
    EXPECT_FALSE(CanClick("Popup::QuitLevel"));
}

TEST_F(LevelPlay, TheDebugKeysActOnlyWhenShortcutsAreOn) {
    using platform::Key;
    const std::pair<Key, GameState> kKeys[]{
        {Key::F1, PreWin}, {Key::F2, Prefailed}, {Key::F3, CameraAnimation}, {Key::F4, Regen}};
    for (const auto& [key, state] : kKeys) {
        Start(kTwoPairs, {}, [] {
            Resources::OverrideAsset("Settings/DebugSettings",
                                     R"({"Win": "F1", "Lose": "F2", "Restart": "F3", "Regen": "F4"})");
        });
        game->PressKey(key);
        // The restart is recognised by CameraAnimation, a state that a level passes at its
        // beginning.
        WaitForState(state);
    }

    Start(kTwoPairs, {});
    // Presses the key that the settings themselves name for winning; with shortcuts off, the level
    // must stay in Playing.
    game->PressKey(DebugSettings::Load().Win);
    game->Wait(1);
    EXPECT_EQ(Now().state, Playing);
}

TEST_F(LevelPlay, EveryBoardFitsBetweenThePanels) {
    // A screen of 4:3 and a much wider one, each tried with a square board and with a tall one of
    // thirteen rows.
    for (const Vec2i screen : {Vec2i{1024, 768}, {1680, 720}}) {
        configure = [screen](DriverOptions& options) { options.screenSize = screen; };
        for (const Rows& rows : {Rows(9, "........."), Rows(13, ".......")}) {
            Start(rows, {});
            const Rect board = Field::Instance->GetWorldRect();
            EXPECT_GT(board.min.x, Scenes::Find("Goals")->WorldRect().max.x);
            // World heights grow upwards and screen heights downwards, so the board's maximum is
            // its upper edge, checked against 0, and its minimum the lower edge, checked against
            // the screen height.
            EXPECT_GT(Driver::PointOf(board.max).y, 0);
            EXPECT_LT(Driver::PointOf(board.min).y, screen.y);
        }
    }
}

TEST_F(LevelPlay, ClaimedCellsAreNotOfferedToASecondBubble) {
    Start({"r*g"}, {});
    // The middle cell holds a bonus and is not offered, which leaves two. Each call claims the
    // cell it returns, so the third comes back empty.
    const Ref<Square> first = Manager().GetRandomSquareForBubble(), second = Manager().GetRandomSquareForBubble();
    EXPECT_TRUE(first && second && first != second);
    EXPECT_FALSE(Manager().GetRandomSquareForBubble());
}

TEST_F(LevelPlay, ABubbleTargetAtZeroIsMetOnlyWhenTheHandWashHasGone) {
    StartLevel(kLevel, R"({"targets": [{"kind": "HandwashBubbles"}], "legend": {"H": {"piece": "HandwashBubbles"}},
                           "rows": ["H*gyy"]})");
    Settle();
    // With no bubbles on the field the target already reads 0, but the hand wash could still make
    // some, so the level goes on until the bonus beside it clears it away.
    EXPECT_EQ(Now().targets[0].count, 0);
    EXPECT_EQ(Now().state, Playing);
    TapCell(1, 0);
    WaitForState(PreWin);
}

TEST_F(LevelPlay, TheFoamOfTheLastHandWashMustBeClearedToo) {
    StartLevel(kLevel, R"({"targets": [{"kind": "HandwashBubbles"}], "legend": {"H": {"piece": "HandwashBubbles"}},
                           "rows": ["Hrryy"]})");
    TapCell(1, 0);
    Settle();
    EXPECT_EQ(Now().state, Playing);
    // Clearing the reds next to the hand wash removes it but leaves two foam bubbles, which the
    // target now counts.
    EXPECT_EQ(Now().targets[0].count, 2);
}

TEST_F(LevelPlay, RandomPlayAmongManyBonusesKeepsTheBoardSound) {
    const Rows rows{"........", "..*..@..", "........", ".OO..#..", ".-....-.", "........", "..@*....", "........"};
    for (int seed = 1; seed <= 12; ++seed) {
        configure = [seed](DriverOptions& options) {
            options.seed = seed;
            // Seeds 1, 2 and 3 run at 60, 144 and 15 frames a second, so the twelve seeds try each
            // rate four times.
            options.fps = std::array{15, 60, 144}[seed % 3];
        };
        // Three colours keep groups frequent, and 999 reds cannot be reached in 30 moves, so the
        // play is not cut short by a win.
        Start(rows, {.moves = 30, .reds = 999, .more = R"("colors": 3)"});
        PlayAtRandom(seed);
    }
}

TEST_F(LevelPlay, RandomPlayEndsEachOfTheFirstLevels) {
    for (int level = 1; level <= 10; ++level) {
        // Without a level text of its own, the call opens the game's level of that number, which
        // also serves as the seed.
        StartLevel(level);
        PlayAtRandom(level);
    }
}

}  // namespace
}  // namespace Corvella::Scripts
