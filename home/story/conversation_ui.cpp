/*
 * Stages the speakers of a conversation around the dialogue box. A character is first activated in
 * a slot and slides in from that side; later calls give just the name, which is resolved to a slot
 * and then to an index shared by the image, banner, name and arrow arrays. Printing a line hands
 * the text to the writer and restyles both sides, so that the speaker stands out from the
 * listener. Activation has to come before the character's lines, since a name without a slot falls
 * back to the left image.
 */
#include "home/story/conversation_ui.h"

#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "core/utils/linq_utils.h"
#include "engine/data/type.h"
#include "engine/draw/screen.h"
#include "engine/input/input.h"
#include "engine/motion/animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/my_area_controller.h"
#include "home/story/text_writer.h"

namespace Corvella::Scripts {
namespace {

// GetCharacterImageIndexBySlot turns this into 0, the left image, but it matches no arrow.
constexpr int kNoSlot = -1;
// Multiplied by SideOf, this puts the left image at -550 and the right one at 550 before it slides
// in.
constexpr float kOutsideX = 550;
constexpr float kSpeakerScale = 0.8f;
constexpr float kListenerScale = 0.75f;
constexpr Color kListenerTint{0.5f, 0.5f, 0.5f};
/// Of a character's image that has a canvas of its own, so that the speaker stands in front of the listener.
constexpr int kListenerOrder = 6, kSpeakerOrder = 7;
/// How far the box stands from the middle, away from the speaker.
constexpr float kBoxShift = 160;

/// -1 for the left image and 1 for the right one.
float SideOf(int image) { return image == 0 ? -1 : 1; }

/// The right image is mirrored, so that both face the middle.
Vec2 ScaleOf(int image, float scale) { return {-SideOf(image) * scale, scale}; }

// Wider screens let the images rest further out: an aspect of 16:9 gives 0, 1.8 gives 20 and 2 or
// more gives 50, to the left or right according to SideOf.
float InsideOffset() { return Screen::Aspect() >= 2 ? 50 : Screen::Aspect() >= 1.8f ? 20 : 0; }

// The number is a position in a character's expression list, so those lists must keep this order.
// BESTLUCK and HAPPY share picture 7, and a name not listed here gives no number.
std::optional<int> ExpressionNumber(std::string_view expression) {
    static const std::map<std::string_view, int> kNumbers{{"NORMAL", 0}, {"WELCOME", 1},  {"CHEERING", 2},
                                                          {"SAD", 3},    {"SURPRISE", 4}, {"THINKING", 5},
                                                          {"ANGRY", 6},  {"BESTLUCK", 7}, {"HAPPY", 7}};
    const auto number = kNumbers.find(expression);
    return number == kNumbers.end() ? std::nullopt : std::optional(number->second);
}

// The translation key is the word character joined to the enumerator's name, so renaming an
// enumerator also changes the key that is looked up.
std::string BannerName(StoryCharacter character) {
    return character == StoryCharacter::Unknown ? "--" : Translate(fmt::format("character{}", NameOf(character)));
}

}  // namespace

StoryCharacter CharacterNamed(std::string_view name) {
    return ParseEnum<StoryCharacter>(name).value_or(StoryCharacter::Unknown);
}

void ConversationUI::Describe(Type<ConversationUI>& type) {
    type.Field("ConversationArtObj", &ConversationUI::ConversationArtObj)
        .Field("Writer", &ConversationUI::Writer)
        .Field("SkipButtonObj", &ConversationUI::SkipButtonObj)
        .Field("DialogueBoxObj", &ConversationUI::DialogueBoxObj)
        .Field("CharacterImage", &ConversationUI::CharacterImage)
        .Field("NameBanners", &ConversationUI::NameBanners)
        .Field("NameTexts", &ConversationUI::NameTexts)
        .Field("Arrows", &ConversationUI::Arrows)
        .Field("GraceExpressions", &ConversationUI::GraceExpressions)
        .Field("OliverExpressions", &ConversationUI::OliverExpressions);
}

// Unknown is the lowest enumerator and Grace the next, so std::max sends an unrecognized name to
// Grace's slot. This depends on the order of StoryCharacter. If that slot was not assigned either,
// the result is kNoSlot.
int ConversationUI::GetCharacterSlot(std::string_view name) const {
    const auto slot = slots.find(std::max(CharacterNamed(name), StoryCharacter::Grace));
    return slot == slots.end() ? kNoSlot : slot->second;
}

void ConversationUI::ActivteConversationCharacter(StoryCharacter character, int slot) {
    slots[character] = slot;
    // Stores the new slot and returns the one activated before it. Going from slot 1 to slot 2
    // gives lastSlot 1, so the left image slides out to -550 while the right one comes in from
    // 550. On the first activation it is -1 and nothing leaves.
    const int lastSlot = std::exchange(LastTalkingSlotID, slot);
    if (lastSlot != slot && (lastSlot == 1 || lastSlot == 2)) {
        const int leaving = GetCharacterImageIndexBySlot(lastSlot);
        Animate(*CharacterImage[leaving]).LocalMoveX(SideOf(leaving) * kOutsideX, 0.3f);
    }
    const int index = GetCharacterImageIndexBySlot(slot);
    Object& image = CharacterImage[index]->object();
    image.SetActive(true);
    // A slot above 2 shares the left image, which is shown without a new name, position or scale.
    if (slot > 2) return;
    NameTexts[index]->SetText(BannerName(character));
    // Starting from outside makes the entrance the same wherever the image stood before, even when
    // the same slot is activated twice in a row.
    image.SetLocalX(SideOf(index) * kOutsideX);
    image.SetLocalScale(ScaleOf(index, kSpeakerScale));
    Animate(image).LocalMoveX(SideOf(index) * InsideOffset(), 0.6f).With(Ease::OutExpo);
}

// The slot assignment stays, so later lines by this name still go to the same image. Printing them
// brings back the banner but not the image, which is shown again by activation.
void ConversationUI::HideConversationCharacter(std::string_view name) {
    const int index = GetCharacterImageIndexBySlot(GetCharacterSlot(name));
    CharacterImage[index]->object().SetActive(false);
    NameBanners[index]->SetActive(false);
}

// Oliver and Grace have lists of their own. The other characters, and names that are not
// recognized, use the client's pictures from the area being shown, or Grace's if there is no such
// area.
const std::vector<Sprite>& ConversationUI::ExpressionsOf(StoryCharacter character) const {
    if (character == StoryCharacter::Oliver) return OliverExpressions;
    const Ref<MyAreaController> area = ShownArea();
    return character == StoryCharacter::Grace || !area ? GraceExpressions : area->ClientExpressions;
}

// An expression that has no number leaves the present picture in place. For Oliver, SURPRISE picks
// element 4 of OliverExpressions.
void ConversationUI::SetCharacterExpression(std::string_view name, std::string_view expression) {
    if (const std::optional<int> number = ExpressionNumber(expression)) {
        CharacterImage[GetCharacterImageIndexBySlot(GetCharacterSlot(name))]->sprite =
            LinqUtils::ElementAtOrDefault(ExpressionsOf(CharacterNamed(name)), *number);
    }
}

void ConversationUI::ShowDialogueExpression(std::string_view name, std::string_view expression) {
    SetCharacterExpression(name, expression);
}

// Leaves the expression alone, so a new one has to be set separately.
void ConversationUI::PrintDialogueText(std::string_view name, const std::string& line) {
    PlaySound(Sound::ButtonClick, 0.3f);
    Writer->ShowDialogueText(line);
    ShowTalkCharacter(name);
}

void ConversationUI::PrintDialogue(std::string_view name, std::string_view expression, const std::string& line) {
    SetCharacterExpression(name, expression);
    ShowTalkCharacter(name);
    Writer->ShowDialogueText(line);
    // Must follow ShowDialogueText, which starts the typing that this call cuts short.
    Writer->ShowFullText();
}

// Treats one image as the speaker and the other as the listener. For slot 2 the speaker is index
// 1: the right image turns white and grows to 0.8, the left one is dimmed and shrinks to 0.75, and
// the box moves to -160, away from the speaker.
void ConversationUI::ShowTalkCharacter(std::string_view name) {
    const int slot = GetCharacterSlot(name);
    const int speaker = GetCharacterImageIndexBySlot(slot);
    NameTexts[speaker]->SetText(BannerName(CharacterNamed(name)));
    for (int i = 0; i < std::ssize(CharacterImage); ++i) {
        // Compares the slot rather than the image index, so a speaker without a slot gets the left
        // banner but no arrow.
        Arrows[i]->SetActive(slot == i + 1);
        NameBanners[i]->SetActive(i == speaker);
        CharacterImage[i]->color = i == speaker ? kWhite : kListenerTint;
        if (const Ref<Canvas> canvas = CharacterImage[i]->object().Get<Canvas>()) {
            canvas->order = i == speaker ? kSpeakerOrder : kListenerOrder;
        }
        // ScaleOf keeps the negative x scale of the right image; a plain scale here would turn it
        // away from the middle.
        Animate(*CharacterImage[i]).Scale(ScaleOf(i, i == speaker ? kSpeakerScale : kListenerScale), 0.25f);
    }
    Animate(*DialogueBoxObj).LocalMoveX(-SideOf(speaker) * kBoxShift, 0.25f);
}

void ConversationUI::ClearDialogueText() { Writer->ClearText(); }

// The button changes 0.3 seconds after the call, to the value passed then.
void ConversationUI::SetSkipButtonVisiblity(bool visible) {
    CallAfter(0.3f, [this, visible] { SkipButtonObj->object().SetActive(visible); });
}

void ConversationUI::HideAllcharacters() {
    for (const Ref<Image>& image : CharacterImage) image->object().SetActive(false);
}

void ConversationUI::HideArrows() {
    for (const Ref<Object>& arrow : Arrows) arrow->SetActive(false);
}

void ConversationUI::HidAllBannerSlots() {
    for (const Ref<Object>& banner : NameBanners) banner->SetActive(false);
}

void ConversationUI::HideArrowNameBanner() {
    HideArrows();
    HidAllBannerSlots();
}

// Until characters are activated again, names resolve to no slot and so to the left image.
void ConversationUI::ResetCharacterSlotIDs() {
    slots.clear();
    ManageBannerPositionAsperSlot(1, 1);
}

void ConversationUI::ManageBannerPositionAsperSlot(int left, int right) {
    LeftSideSlotCount = std::max(left, 1);
    RightSideSlotCount = std::max(right, 1);
}

// Compares object identity, so a different object that takes the tap, even a child of the button,
// gives false.
bool SkipButton::isMouseOverSkipButton() const { return Input::TapTarget(Input::PointerPosition()) == &object(); }

}  // namespace Corvella::Scripts
