/*
 * Plays story scenes in a running game and checks what the player sees of them: text, speakers,
 * blueprint and name prompt. Apart from the plain markup check, the tests call Enter with a save
 * record before they touch the conversation, writer or blueprint objects, which they reach through
 * static instances. Several start conversation 49 directly and wait until the text writer is
 * typing before they tap or measure.
 */
#include "engine/motion/animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/area_page_manager.h"
#include "home/icons/task_icons_manager.h"
#include "home/story/blue_print_manager.h"
#include "home/story/conversation_manager.h"
#include "home/story/conversation_ui.h"
#include "home/story/load_conversations.h"
#include "home/story/text_writer.h"
#include "tests/home/home_test.h"

namespace Corvella::Scripts {
namespace {

using Story = HomeTest;

TEST(StoryMarkup, MarksBecomeTextAndTheNameStaysAsTyped) {
    // A hash becomes a comma and takes the spaces around it along, a slash becomes a line break,
    // and ^@~ yields the name in green. The two spaces before the exclamation mark come out as
    // one.
    EXPECT_EQ(ApplyStoryMarkup("Hi # there#/^@~  !", "Kim"), "Hi,there,\n<color=green>Kim</color> !");
    // Built from mark characters, a double space and a closing tag, this name must come through
    // the layout letter for letter, so it is neither marked up nor read as a tag.
    const std::u32string typed = U"#^~/@  </color>";
    std::u32string shown;
    for (const auto& letter : TextLayout(ApplyStoryMarkup("@", "#^~/@  </color>"), true).letters) shown += letter.code;
    EXPECT_EQ(shown, typed);
}

TEST_F(Story, SkipStopsAtTheNamePromptWhoseLimitCountsCharacters) {
    Enter(PlayerData{});
    SkipStory();
    game->Type("Александрина");
    game->PressKey(platform::Key::Enter);
    // Twelve letters are typed and ten stay. Each takes two bytes in UTF-8, so a limit of ten
    // bytes would leave five.
    EXPECT_EQ(Saved().Name, "Александри");
    SkipStory();
    Click("TaskIconUiManager::TaskIconClicked");
}

TEST_F(Story, ALineShowsItsFirstWordAtOnceAndTheNextAMomentLater) {
    Enter(Designer({TaskID::A1_LIVING_WALL}));
    ConversationManager::Instance->StartConverstation(49);
    WaitFor([] { return TextWriter::TextWriterRef->isTextTyping(); });
    const Text& line = *TextWriter::TextWriterRef->TextObj;
    const auto shows = [&line](std::size_t letter) { return line.letterColor(static_cast<int>(letter), kWhite).a > 0; };
    // The whole line is in the text from the start, with later letters still transparent. Without
    // a space, find would return npos, the sum would wrap to 0, and the checks would look at the
    // first letter.
    const std::size_t secondWord = line.Shown().find(' ') + 1;
    EXPECT_TRUE(shows(0));
    EXPECT_FALSE(shows(secondWord));
    game->Wait(0.07);
    EXPECT_TRUE(shows(secondWord));
}

TEST_F(Story, TheSpeakerStandsInFrontOfTheListenerAndBehindTheBox) {
    const auto sortingOf = [](const Object& object) {
        const Ref<Canvas> canvas = object.Get<Canvas>();
        return Sorting{canvas->layer, canvas->order};
    };
    Enter(Designer({TaskID::A1_LIVING_WALL}));
    ConversationManager::Instance->StartConverstation(49);
    const ConversationUI& ui = *ConversationManager::Instance->ConvUIobj;
    for (const int speaker : {1, 0}) {  // Emily on the right, then Oliver on the left.
        SCOPED_TRACE(speaker);
        WaitFor([] { return TextWriter::TextWriterRef->isTextTyping(); });
        const Sorting speaking = sortingOf(ui.CharacterImage[speaker]->object());
        const Sorting listening = sortingOf(ui.CharacterImage[1 - speaker]->object());
        EXPECT_LT(sortingOf(ui.object()), listening);
        EXPECT_LT(listening, speaking);
        EXPECT_LT(speaking, sortingOf(*ui.DialogueBoxObj));
        // The first tap completes the line being typed; the second brings the next one, where the
        // other character speaks.
        for (int tap = 0; tap < 2; ++tap) {
            game->Tap({400, 200});
            game->Wait(0.1);
        }
    }
}

TEST_F(Story, TapWhileTypingOnlyCompletesTheLine) {
    Enter(Designer({TaskID::A1_LIVING_WALL}));
    ConversationManager::Instance->StartConverstation(49);
    WaitFor([] { return TextWriter::TextWriterRef->isTextTyping(); });
    game->Tap({400, 200});
    game->Wait(0.1);
    EXPECT_TRUE(Shows("Chapter one is finished!"));
    game->Tap({400, 200});
    game->Wait(0.1);
    EXPECT_TRUE(Shows("We're glad we could help."));
}

TEST_F(Story, EveryAreaOpensAndClosesWithAStoryThatCannotGetStuck) {
    Enter(Designer({TaskID::A1_LIVING_WALL}));
    for (int index = 0; index <= 700; ++index) {
        const auto rows = LoadConversations::Instance->GetConversationText(index);
        // Stories come in blocks of fifty: 0 and 49 open and close the first, 50 and 99 the next.
        // 700 must exist too, while 750 must not.
        if (index % 50 == 0 || index % 50 == 49) {
            ASSERT_FALSE(rows.empty()) << index;
        }
        for (const ConversationData& row : rows) {
            if (row.NextStep == StoryStep::PREVIEW) break;
            // A row must wait for a tap exactly when it has text to read; a blank row that waited
            // would show the player nothing to answer. Text of one character counts as blank.
            const bool waitsForTap = row.NextStep == StoryStep::LINE || row.NextStep == StoryStep::END;
            EXPECT_EQ(waitsForTap, row.ConversationText.size() > 1) << index;
        }
    }
    EXPECT_FALSE(ConversationManager::Instance->isConversationAvailable(750));
}

TEST_F(Story, OpeningStoryWaitsForItsAreaAndKeepsItsIconsHidden) {
    PlayerData record = Designer({TaskID::A2_KITCHEN_CLEAN_AREA});
    record.CurrentAreaID = AREAS::KITCHEN;
    Enter(record);
    // Set after Enter, so the story is still untold when the button below opens the kitchen.
    Record().SetIsNewAreaStartStoryNotShown(1);
    AreaPageManager::Instance->ViewPageButtonClicked(AREAS::KITCHEN);
    WaitFor([] { return TextWriter::TextWriterRef->isTextTyping(); });
    EXPECT_FALSE(AreaLoaderManager::Instance->IsChangingArea());
    EXPECT_FALSE(TaskIconsManager::Instance->TaskIconsArtObj->IsActive());
    SkipStory();
    WaitFor([] { return !BluePrintManager::Instance->IsShowing(); });
    DragIcon(TaskID::A2_KITCHEN_CLEAN_AREA);
    WaitForCompletion();
    EXPECT_EQ(Saved().DecorOptionSelectedList[1].DecorOptionStatus[0], '1');
}

TEST_F(Story, BlueprintFromTheHudClosesOnATouch) {
    Enter(Designer({TaskID::A1_LIVING_WALL}));
    Click("HudController::BluePrintButtonClicked");
    WaitFor([this] { return Shows("Tap to close"); });
    game->Tap({640, 360});
    WaitFor([] { return !BluePrintManager::Instance->IsShowing(); });
    Click("HudController::TaskButtonPressed");
}

TEST_F(Story, TheBlueprintsHintWaitsASecondAndThenFadesOutAndBack) {
    Enter(Designer({TaskID::A1_LIVING_WALL}));
    Click("HudController::BluePrintButtonClicked");
    WaitFor([this] { return Shows("Tap to close"); });
    const Object& hint = *BluePrintManager::Instance->TouchToCloseObj;
    double waited = 0;
    for (const auto& [seconds, opacity] : {std::pair{0.9, 1.f}, {2.0, 0.f}, {3.0, 1.f}, {4.0, 0.f}}) {
        // The times count from the moment the hint shows, and exchange hands back the previous
        // one, so the waits are 0.9, 1.1, 1 and 1 seconds.
        game->Wait(seconds - std::exchange(waited, seconds));
        EXPECT_NEAR(Opacity(hint), opacity, 0.05f) << seconds;
    }
}

}  // namespace

}  // namespace Corvella::Scripts
