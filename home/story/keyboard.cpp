/*
 * Runs the name prompt by copying the text of an open keyboard session into the label on each
 * update, cut to the character limit. Enter and the OK button end in the same check, which stores
 * the name and then returns control to the conversation.
 */
#include "home/story/keyboard.h"

#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "economy/analytics/analytics_manager.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"
#include "home/story/conversation_manager.h"

namespace Corvella::Scripts {
namespace {

/// The first characters of a UTF-8 text.
std::string Truncated(const std::string& text, int characters) {
    // In UTF-8, the second and later bytes of a character have 10 as their top two bits. They are
    // passed over without being counted, so a character is never cut in half: a limit of 2 keeps
    // three bytes when the second character takes two.
    const auto beginsCharacter = [](char byte) { return (byte & 0xc0) != 0x80; };
    std::size_t end = 0;
    while (end < text.size() && (!beginsCharacter(text[end]) || characters-- > 0)) ++end;
    return text.substr(0, end);
}

}  // namespace

void Keyboard::Describe(Type<Keyboard>& type) {
    type.Field("NameText", &Keyboard::NameText)
        .Field("PlaceholderObj", &Keyboard::PlaceholderObj)
        .Field("CharacterLimit", &Keyboard::CharacterLimit)
        .Operation("OkButtonPressed", &Keyboard::OkButtonPressed);
}

void Keyboard::OpenKeyboard() {
    Log::Info("Keyboard Open received");
    // Passing the present text lets a reopened keyboard continue from what was typed.
    keyboard = Input::OpenKeyboard(InputString);
}

void Keyboard::OnUpdate() {
    if (!keyboard) return;
    // What is over the limit is dropped, or the player would have to delete letters that were never shown.
    InputString = keyboard->text = Truncated(keyboard->text, CharacterLimit);
    NameText->SetText(InputString);
    PlaceholderObj->SetActive(InputString.empty());
    // Comes after the copy above, so the name that is checked includes the latest typing.
    if (keyboard->enterPressed) OkButtonPressed();
}

void Keyboard::OkButtonPressed() {
    PlaySound(Sound::ButtonClick);
    AnalyticsManager::LogBreadCrumbMessage("KEYBOARD_OK");
    // A name made up of spaces alone is not stored; the keyboard opens again instead. Spaces
    // around other characters are kept.
    if (InputString.find_first_not_of(' ') == std::string::npos) return OpenKeyboard();
    Record().SetPlayerName(InputString);
    ConversationManager::Instance->NameOkButtonPressed();
}

}  // namespace Corvella::Scripts
