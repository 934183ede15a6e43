/*
 * Runs tutorial steps by tapping where each one points. A test opens a level whose sequence still
 * counts as unseen, waits for a step by its description, follows it, and goes on until the state
 * is Playing again. The sequences are the shipped ones or JSON put in their place, and the tests
 * after the first share one small board whose groups are known.
 */
#include "board/field.h"
#include "board/pieces/item.h"
#include "core/popups/popup_manager.h"
#include "core/save/player_progress_data.h"
#include "engine/ui/text.h"
#include "level/tutorial/tutorial_game_popup.h"
#include "tests/support/level_test.h"

namespace Corvella::Scripts {
namespace {

// The first row is y 0. At (0, 0) is an r that touches no other r, at (1, 0) the left one of two
// y, and the last two rows are one colour each. The target of 99 is out of reach for the few taps
// made here, so the level does not end under a test.
constexpr char kBoard[] = R"({
    "moves": 20, "colors": 4, "targets": [{"kind": "Colors", "count": [99]}],
    "rows": ["ryyrg",
             "ygrgy",
             "bbbbb",
             "ggggg"]})";

class Tutorials : public LevelTest {
protected:
    /// Enters a level for the first time, with these steps in place of the shipped sequences if any are given.
    void OpenUnseen(int number, const std::string& file = "", const std::string& steps = "") {
        // Marking the level before as the last one shown, 29 for level 30, leaves this level's
        // sequence due. The steps are pasted into the windows array as they are, so several need
        // commas between them.
        OpenLevel(number, file, [&] {
            Record().SetTutorialOfBoosterShown(number - 1);
            if (steps.empty()) return;
            Resources::OverrideAsset(
                "Settings/TutorialSettings",
                fmt::format(R"({{"tutorials": [{{"level": {}, "windows": [{}]}}]}})", number, steps));
        });
    }

    static Ref<TutorialGamePopup> OpenStep() {
        for (const auto& popup : Scenes::FindComponents<TutorialGamePopup>()) {
            // A step that is closing can still be in the scene beside the next one, so it is
            // passed over, as is one not yet set up.
            if (popup->isTutorialConfiguredAndReady && !popup->IsHiding()) return popup;
        }
        return nullptr;
    }

    // The reference does not keep the popup alive, so use it only while the step is open. The
    // count of popups shows that no earlier step was left behind it.
    TutorialGamePopup& WaitForStep(std::string_view id) {
        WaitFor([id] { return OpenStep() && OpenStep()->step.description == id; });
        game->Wait(0.4);
        EXPECT_EQ(PopupManager::Instance->OpenPopups().size(), 1u);
        return *OpenStep();
    }

    /// Taps where the step points: its button, else under the tip of its finger, else in its window.
    void Follow(const TutorialGamePopup& step) {
        if (step.button->IsActive()) return Click("GotIt");
        const Object& window = *PopupManager::Instance->unmask;
        game->Tap(Driver::PointOf(step.finger->IsActive() ? *step.finger->Find("Ripple") : window));
    }

    // Steps raise the items they point at to the Popups layer; an item left there would go on
    // being drawn among the popups.
    static void ExpectNothingLifted() {
        for (const auto& item : Field::Instance->GetItems()) {
            for (const auto& group : item->object().GetAllInChildren<SortingGroup>()) {
                EXPECT_NE(group->layer.Name(), "Popups") << item->object().Name();
            }
        }
    }
};

using SlowTutorials = Tutorials;

// The alias gives this long test a suite name of its own to filter by, with the same fixture.
TEST_F(SlowTutorials, EverySequenceIsFollowedToItsEndAndRunsOnce) {
    Launch("");
    const std::vector<TutorialLevel> sequences = TutorialSettings::Load().tutorials;  // Outlives the launches.
    for (const TutorialLevel& sequence : sequences) {
        if (sequence.level < 0) continue;
        SCOPED_TRACE(fmt::format("level {}", sequence.level));
        OpenUnseen(sequence.level);
        for (const TutorialLevelDescription& step : sequence.windows) {
            const TutorialGamePopup& popup = WaitForStep(step.description);
            EXPECT_NE(popup.textGUI->GetText(), "");
            EXPECT_FALSE(popup.textGUI->Overflows());
            EXPECT_TRUE(popup.hightLightedUIObject || !popup.ItemsLayered.empty()) << "it points at nothing";
            Follow(popup);
        }
        WaitForState(GameState::Playing);
        Settle();
        ExpectNothingLifted();

        // The sequence now counts as shown, so entering again must reach Playing with no step
        // followed.
        game->LoadScene("3_GAME");
        WaitForState(GameState::Playing);
    }
}

TEST_F(Tutorials, AnyTapThatCompletesAStepLeadsOn) {
    const std::string steps = R"(
        {"description": "first", "showNextWindowOn": "AfterFinishMove",
         "selection": {"selectionTypes": "SelectAllBlocks", "selectAllBlocks": true}},
        {"description": "second", "showButton": true})";
    // The lone piece has no group to clear, yet tapping it must complete the step too, or the
    // player would be stuck there.
    const std::pair<const char*, Vec2i> kTaps[] = {
        {"a lone piece", {0, 0}}, {"a pair", {1, 0}}, {"a bonus group", {0, 2}}};
    for (const auto& [what, cell] : kTaps) {
        SCOPED_TRACE(what);
        OpenUnseen(30, kBoard, steps);
        WaitForStep("first");
        TapCell(cell.x, cell.y);
        Follow(WaitForStep("second"));
        WaitForState(GameState::Playing);
    }
}

TEST_F(Tutorials, AStepThatPointsAtNothingHasNoWindowAndCanBeCompleted) {
    // In turn: a path that leads to no object, a match of 40 on a board of 20 cells, and a choice
    // of items that names none.
    for (const char* aim : {R"("tutorialPopup": "Tutorial/BoosterStep", "uiHighlightObject": "Nothing/Here")",
                            R"("selection": {"selectionTypes": "SelectMatch", "selectMatch": 40})",
                            R"("selection": {"selectionTypes": "SelectItems"})"}) {
        SCOPED_TRACE(aim);
        OpenUnseen(30, kBoard, fmt::format(R"({{"description": "only", {}}})", aim));
        const TutorialGamePopup& step = WaitForStep("only");
        EXPECT_FALSE(PopupManager::Instance->unmask->IsActive());
        Follow(step);
        WaitForState(GameState::Playing);
    }
}

TEST_F(Tutorials, TheDimLayerKeepsTapsInsideTheWindow) {
    OpenUnseen(30, kBoard, R"({"description": "only",
                               "selection": {"selectionTypes": "SelectBlock", "selectBlock": [1, 0]}})");
    const TutorialGamePopup& step = WaitForStep("only");
    const int moves = Now().moves;
    // This cell lies in the row of five b, so the tap would cost a move if it got through. The
    // wait gives such a move time to show.
    TapCell(3, 2);
    game->Wait(1);
    EXPECT_EQ(Now().moves, moves);
    Follow(step);
    EXPECT_EQ(Now().moves, moves - 1);
    WaitForState(GameState::Playing);
}

TEST_F(Tutorials, TheFirstBonusAndTheFirstPairAreExplainedAndFired) {
    OpenLevel(30, kBoard, [] { Record().SetIsSingleBonusTutorialShown(-1); });
    WaitForState(GameState::Playing);
    const int moves = Now().moves;
    TapCell(0, 2);
    // One move makes the bonus and one fires it, so 20 moves become 18.
    Follow(WaitForStep("TUTORIAL_0_1"));
    Settle();
    EXPECT_EQ(Now().moves, moves - 2);

    // Only the explanation of the pair is reset, so the first bonus passes without a step. The two
    // taps leave bonuses one above the other; making them takes two moves and firing both takes
    // one, so 20 become 17.
    OpenLevel(30, kBoard, [] { Record().SetIsDoubleBonusTutorialShown(-1); });
    WaitForState(GameState::Playing);
    TapCell(0, 2);
    Settle();
    TapCell(0, 3);
    const TutorialGamePopup& step = WaitForStep("TUTORIAL_0_2");
    EXPECT_EQ(step.ItemsLayered.size(), 2u);
    Follow(step);
    Settle();
    EXPECT_EQ(Now().moves, moves - 3);
    ExpectNothingLifted();
}

TEST_F(Tutorials, ABonusMadeDuringASequenceIsExplainedAfterIt) {
    OpenLevel(1, kBoard, [] {
        Record().SetTutorialOfBoosterShown(0);
        Record().SetIsSingleBonusTutorialShown(-1);
    });
    // The bonus arises while the two steps of level 1 still run. Its explanation has to wait for
    // them, since WaitForStep accepts a single open popup.
    for (const char* id : {"TUTORIAL_1_1", "TUTORIAL_1_2", "TUTORIAL_0_1"}) Follow(WaitForStep(id));
    WaitForState(GameState::Playing);
}

}  // namespace
}  // namespace Corvella::Scripts
