/*
 * Checks that an icon dropped on its place is either taken or handed back, whatever the map is
 * doing at that moment. ComeBackToTheNewKitchen prepares the record and reloads the map; after
 * that, time should pass through Play, which notes the story lines in read_, or a line could go by
 * unrecorded. FinishTheVisit then reads and drops until the kitchen is clean, and read_ is
 * compared with OpeningStory. The last two tests cover an entry sequence that breaks off and a
 * popup that opens over a held icon.
 */
#include "core/game_manager.h"
#include "core/popups/popup.h"
#include "core/popups/popup_manager.h"
#include "economy/hud/hud_controller.h"
#include "engine/ui/text.h"
#include "home/decoration/decoration_manager.h"
#include "home/icons/task_icon_drag_controller.h"
#include "home/icons/task_icon_ui_manager.h"
#include "home/map/map_manager.h"
#include "home/story/conversation_manager.h"
#include "home/story/conversation_ui.h"
#include "home/story/load_conversations.h"
#include "home/story/text_writer.h"
#include "tests/home/home_test.h"

namespace Corvella::Scripts {
namespace {

constexpr TaskID kCleaning = TaskID::A2_KITCHEN_CLEAN_AREA;
constexpr int kLivingRoomTasks = 17;
constexpr char kIcon[] = "TaskIconUiManager::TaskIconClicked";

// Asks the saved choice, which can be there while the decorating still runs; FinishTheVisit
// therefore checks both.
bool IsCleaned() { return DecorationManager::SavedOption(AREAS::KITCHEN, kCleaning) > 0; }

/// Drops a task's icon on its place, with the story lines that the player has read meanwhile.
class TaskDrop : public HomeTest {
protected:
    /// Back from a level in the kitchen, whose opening story has not been told, with only its cleaning to do.
    void ComeBackToTheNewKitchen(bool won) {
        PlayerData record = Designer({kCleaning}, kLivingRoomTasks);
        record.CurrentAreaID = AREAS::KITCHEN;
        record.ConversationIndex = ConversationManager::GetAreaStartConversationIndex(AREAS::KITCHEN);
        record.MatchLevelNum = 12;
        Enter(record);
        // This flag and the win's rewards are set after Enter, so that the story and the payment
        // are still due when the map is loaded again below.
        Record().SetIsNewAreaStartStoryNotShown(1);
        if (won) {
            Record().SetIsLastMatchWon_CoinAmount(40);
            Record().SetIsLastMatchWon_GemsAmount(15);
            GameManager::Instance->isGiveMatchWinRewardOnMainMenu = true;
        }
        // One test comes back many times, and lines left from the previous visit would spoil its
        // comparison.
        read_.clear();
        game->LoadScene("2_MAP");
    }

    /// Runs the game, noting each line of the opening story as it shows.
    void Play(double seconds) {
        // The condition never holds, so the wait lasts its full time and serves only to call Note
        // along the way.
        game->WaitUntil(
            [this] {
                Note();
                return false;
            },
            seconds);
    }

    void ReadOn() {
        // A tap either completes the line being typed or moves on to the next, so a line can take
        // two calls.
        game->Tap({400, 200});
        Play(0.3);
    }

    /// Opens the icon and holds it over its place.
    void HoldIcon() {
        const Ref<TaskIconUiManager> icon = Icon(kCleaning);
        // The tap opens the icon's panel, from which the draggable copy is then pressed and moved.
        // The finger stays down, so the caller has to release it.
        game->Tap(Driver::PointOf(*icon->TaskMapIconCircleObj));
        Play(0.1);
        game->Press(Driver::PointOf(icon->TaskIconDragPanelRef->object()));
        game->Move(Driver::PointOf(*icon->TaskTargetAreaObj));
        Note();
    }

    /// Reads every story that comes, and cleans the kitchen as soon as the icon answers.
    void FinishTheVisit() {
        // Stories go first, then the icon, and otherwise time passes. A drop that is not taken
        // leaves the kitchen uncleaned, so a later round tries again, until sixty seconds of game
        // time are over.
        for (const double end = game->Elapsed() + 60; game->Elapsed() < end;) {
            if (IsCleaned() && !DecorationManager::Instance->IsDecorating()) return;
            if (IsStoryRunning()) {
                ReadOn();
            } else if (!IsCleaned() && CanClick(kIcon) && !DecorationManager::Instance->IsDecorating()) {
                HoldIcon();
                game->Release();
                Play(0.1);
            } else {
                Play(0.1);
            }
        }
        FAIL() << "the kitchen is not cleaned, and decorating is " << DecorationManager::Instance->IsDecorating();
    }

    static std::vector<std::string> OpeningStory() {
        std::vector<std::string> lines;
        const int index = ConversationManager::GetAreaStartConversationIndex(AREAS::KITCHEN);
        for (const ConversationData& row : LoadConversations::Instance->GetConversationText(index)) {
            // Rows without text show no line and are left out. The name must be the one in the
            // player's record, or the lines would differ from those on screen.
            if (row.ConversationText.size() > 1) lines.push_back(ApplyStoryMarkup(row.ConversationText, "Kim"));
        }
        return lines;
    }

    std::vector<std::string> read_;

private:
    void Note() {
        const ConversationManager& story = *ConversationManager::Instance;
        // Lines of other conversations, and text left in the box while the conversation is hidden,
        // are not part of the opening story.
        if (story.CurrentConversationIndex != ConversationManager::GetAreaStartConversationIndex(AREAS::KITCHEN) ||
            !story.ConvUIobj->ConversationArtObj->IsActive()) {
            return;
        }
        const std::string& line = TextWriter::TextWriterRef->TextObj->GetText();
        // A line is seen many times while it stays up, so it is added only when it differs from
        // the last. A story told twice still shows, because its first line comes after its last.
        if (!line.empty() && (read_.empty() || read_.back() != line)) read_.push_back(line);
    }
};

/// After a win or a plain return, and the first of the tenths of a second that it tries; the three parts cover the
/// first five seconds of the map.
class DropAtAnyMoment : public TaskDrop, public testing::WithParamInterface<std::tuple<bool, int>> {
protected:
    // With the starts 0, 17 and 34, this covers the tenths 0 to 50, so drops from 0.0 to 5.0
    // seconds. The starts and this length must change together.
    static constexpr int kTenthsEach = 17;
};

INSTANTIATE_TEST_SUITE_P(AroundTheOpeningStory, DropAtAnyMoment,
                         testing::Combine(testing::Bool(), testing::Values(0, 17, 34)));

TEST_P(DropAtAnyMoment, EndsWithTheWholeStoryToldAndTheRoomCleaned) {
    const auto [won, from] = GetParam();
    for (int tenth = from; tenth < from + kTenthsEach; ++tenth) {
        SCOPED_TRACE(fmt::format("{} a drop at {:.1f} s", won ? "after a win," : "after a return,", tenth / 10.0));
        ComeBackToTheNewKitchen(won);
        const double drop = game->Elapsed() + tenth / 10.0;
        bool isHeld = false;
        // The small margin keeps a rounding remainder in the elapsed time from starting another
        // step. For tenth 0 the loop is not entered and nothing is held.
        while (game->Elapsed() < drop - 1e-6) {
            if (isHeld) {
                // Once held, the icon stays over its place until the moment of the drop, even if a
                // story begins meanwhile.
                Play(drop - game->Elapsed());
            } else if (IsStoryRunning()) {
                ReadOn();
            } else if (CanClick(kIcon)) {
                HoldIcon();
                isHeld = true;
            } else {
                Play(std::min(0.1, drop - game->Elapsed()));
            }
        }
        if (isHeld) game->Release();
        FinishTheVisit();
        EXPECT_EQ(read_, OpeningStory());
    }
}

TEST_F(TaskDrop, IsTakenOnceTheEntrySequenceHasFailedBeforeTheOpeningStory) {
    ComeBackToTheNewKitchen(true);
    // The sequence goes through the level button's effect after paying the win, before it tells the story.
    HudController::Instance->LevelButtonEffect->Destroy();
    Play(5);
    ExpectError("empty reference to Object");
    ASSERT_FALSE(IsStoryRunning());
    EXPECT_FALSE(MapManager::Instance->isMenuButtonsInputRestricted) << "the HUD's buttons answer again";
    HoldIcon();
    game->Release();
    EXPECT_TRUE(DecorationManager::Instance->IsDecorating(kCleaning));
}

TEST_F(TaskDrop, ADropUnderAPopupThatOpenedMeanwhileIsHandedBackUntilThePopupCloses) {
    // Pointers to members are kept instead of popups, because Enter runs again for each case and
    // the popup must come from the manager of that moment.
    const std::pair<const char*, Ref<Popup> PopupManager::*> kPopups[]{{"Settings", &PopupManager::Settings},
                                                                       {"StarterPack", &PopupManager::StarterPack}};
    for (const auto& [name, popup] : kPopups) {
        SCOPED_TRACE(name);
        Enter(Designer({TaskID::A1_LIVING_WALL}));
        HoldIconOverTarget(TaskID::A1_LIVING_WALL);
        (PopupManager::Instance.get()->*popup)->Show();
        game->Wait(0.5);
        game->Release();
        game->Wait(0.5);
        EXPECT_FALSE(DecorationManager::Instance->IsDecorating());
        const Ref<TaskIconUiManager> icon = Icon(TaskID::A1_LIVING_WALL);
        const Object& copy = icon->TaskIconDragPanelRef->object();
        EXPECT_TRUE(copy.IsActive());
        EXPECT_LT(Distance(copy.Position(), icon->TaskDetailPanelObj->Position()), 2.f) << "back in its panel";

        game->PressKey(platform::Key::Back);
        WaitFor([] { return !PopupManager::Instance->IsAnyPopupOpen(); });
        game->Wait(1);
        // The panel is still open, so the copy can be dragged again without another tap on the
        // icon.
        game->Press(Driver::PointOf(copy));
        game->Move(Driver::PointOf(*icon->TaskTargetAreaObj));
        game->Release();
        EXPECT_TRUE(DecorationManager::Instance->IsDecorating(TaskID::A1_LIVING_WALL));
    }
}

}  // namespace
}  // namespace Corvella::Scripts
