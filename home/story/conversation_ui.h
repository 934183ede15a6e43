/*
 * Declares the view that shows who is speaking and what is said, along with the button that skips
 * a conversation. Characters are tied to slots by activation, and the name-based calls look that
 * tie up again until the slots are reset. Text goes to a separate writer, while this class looks
 * after pictures, banners, arrows and the position of the box.
 */
#pragma once

#include <array>
#include <map>
#include <string_view>

#include "core/prelude.h"
#include "engine/draw/sprite.h"

namespace Corvella::Scripts {

class SkipButton;
class TextWriter;

// Order and spelling both matter. GetCharacterSlot relies on Unknown being first and Grace second,
// and the names are parsed from story text and used in translation keys.
enum class StoryCharacter { Unknown, Grace, Oliver, Emily, James, Stella, Isabella, Sandra, Liam, Rose };

StoryCharacter CharacterNamed(std::string_view name);

/// The dialogue box and the two slots beside it in which speakers stand: 1 is the left one, 2 the right.
class ConversationUI : public Component {
public:
    static void Describe(Type<ConversationUI>& type);

    void ActivteConversationCharacter(StoryCharacter character, int slot);
    void HideConversationCharacter(std::string_view name);
    void SetCharacterExpression(std::string_view name, std::string_view expression);
    void ShowDialogueExpression(std::string_view name, std::string_view expression);
    /// Types the line.
    void PrintDialogueText(std::string_view name, const std::string& line);
    /// Shows the line whole.
    void PrintDialogue(std::string_view name, std::string_view expression, const std::string& line);
    void ClearDialogueText();
    void SetSkipButtonVisiblity(bool visible);
    void HideAllcharacters();
    void HideArrows();
    void HidAllBannerSlots();
    void HideArrowNameBanner();
    void ResetCharacterSlotIDs();
    void ManageBannerPositionAsperSlot(int left, int right);
    void HideConversations() { ConversationArtObj->SetActive(false); }
    int GetCharacterSlot(std::string_view name) const;
    // Slot 2 gives 1 and any other value gives 0, so the result is a valid index even for a
    // missing slot.
    static int GetCharacterImageIndexBySlot(int slot) { return slot == 2 ? 1 : 0; }

    void OnStart() override { HideArrowNameBanner(); }

    Ref<Object> ConversationArtObj;
    Ref<TextWriter> Writer;
    Ref<SkipButton> SkipButtonObj;
    Ref<Object> DialogueBoxObj;
    // In this and the three arrays below, index 0 is the left side and index 1 the right.
    std::array<Ref<Image>, 2> CharacterImage;
    std::array<Ref<Object>, 2> NameBanners;
    std::array<Ref<Text>, 2> NameTexts;
    std::array<Ref<Object>, 2> Arrows;
    // Ordered by the numbers in ExpressionNumber, as is OliverExpressions: 0 is NORMAL and 7
    // serves both BESTLUCK and HAPPY.
    std::vector<Sprite> GraceExpressions;
    std::vector<Sprite> OliverExpressions;

private:
    void ShowTalkCharacter(std::string_view name);
    const std::vector<Sprite>& ExpressionsOf(StoryCharacter character) const;

    std::map<StoryCharacter, int> slots;
    // The slot of the latest activation, not of the latest line; -1 before the first one.
    int LastTalkingSlotID = -1;
    int LeftSideSlotCount = 1;
    int RightSideSlotCount = 1;
};

/// Tells a press on the skip button from one that should advance the story.
class SkipButton : public Component {
public:
    bool isMouseOverSkipButton() const;
};

}  // namespace Corvella::Scripts
