/*
 * Turns a story line into display text and reveals it word by word. The full text is set at once
 * with its letters faded out, and a routine raises the count of visible letters. Clearing or
 * showing the full text stops that routine first, so that it cannot change the count afterwards.
 */
#include "home/story/text_writer.h"

#include <limits>
#include <span>

#include "core/save/player_progress_data.h"
#include "core/sound/sound_base.h"
#include "core/text/localization_service.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {
namespace {

// Greater than any letter index, so the colour callback shows the whole line.
constexpr int kAllLetters = std::numeric_limits<int>::max();

struct TextSize {
    std::size_t fromLength;
    float size;
    float lineSpacing;
};

// Entries must ascend by fromLength, because SizeByLength keeps the last one reached. A text of
// 250 letters passes 0 and 211 but not 301, and gets size 28 with spacing 0.75.
constexpr TextSize kChatBoxSizes[]{{0, 30, 1}, {211, 28, 0.75f}, {301, 26, 0.8f}, {401, 24, 0.8f}, {501, 20, 0.8f}};
constexpr TextSize kLetterBoxSizes[]{{0, 34, 1}, {526, 32, 1}, {651, 28, 1}, {751, 28, 0.9f}, {851, 26, 0.9f}};

std::vector<TextLayout::Letter> LettersOf(const Text& text) { return TextLayout(text.GetText(), true).letters; }

void SizeByLength(Text& text, std::span<const TextSize> sizes) {
    const std::size_t length = LettersOf(text).size();
    for (const TextSize& size : sizes) {
        if (length < size.fromLength) break;
        text.size = size.size;
        text.lineSpacing = size.lineSpacing;
    }
}

void ReplaceAll(std::string& text, std::string_view mark, std::string_view replacement) {
    // The search resumes behind the inserted text, so a replacement that contains its own mark
    // cannot cause an endless loop.
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + replacement.size())) {
        text.replace(at, mark.size(), replacement);
    }
}

}  // namespace

std::string ApplyStoryMarkup(std::string line, std::string_view playerName) {
    // The order matters. The slash goes first because the closing colour tag put in for ~ contains
    // one, and the spaced # goes before the bare one so that its spaces disappear too.
    static constexpr std::pair<std::string_view, std::string_view> kMarks[]{
        {"/", "\n"}, {" # ", ","}, {"#", ","}, {"^", "<color=green>"}, {"~", "</color>"}, {"  ", " "}};
    for (const auto& [mark, replacement] : kMarks) ReplaceAll(line, mark, replacement);
    // Inserted last, so the replacements above never touch the name.
    ReplaceAll(line, "@", EscapeMarkup(playerName));
    return line;
}

void TextWriter::Describe(Type<TextWriter>& type) {
    type.Field("TextObj", &TextWriter::TextObj).Field("DelayBetweenWords", &TextWriter::DelayBetweenWords);
}

void TextWriter::ShowDialogueText(const std::string& line) {
    // Stops any earlier typing, so that two routines never advance typedLetters together.
    ClearText();
    // A player who closed the game before the name prompt has no name.
    const std::string& name = Record().PlayerName();
    TextObj->SetText(ApplyStoryMarkup(line, name.empty() ? Translate("namelessplayer") : name));
    // The whole line is laid out from the start, so that no word jumps as the rest is typed.
    TextObj->letterColor = [this](int index, Color color) { return color.Faded(index < typedLetters ? 1 : 0); };
    // Started after the text is set, since TypeWords takes its letters from TextObj.
    typing = StartRoutine(TypeWords());
}

// The first word shows at once, and each further one a moment after the last.
Routine TextWriter::TypeWords() {
    const std::vector<TextLayout::Letter> letters = LettersOf(*TextObj);
    // For "Hi you" the count goes to 2, where the space is, and after a pause to 6, the end.
    for (typedLetters = 0; typedLetters < std::ssize(letters);) {
        if (typedLetters > 0) co_await Seconds(DelayBetweenWords);
        while (++typedLetters < std::ssize(letters) && letters[typedLetters].code != ' ') continue;
        PlaySound(Sound::TextTyping, 0.1f);
    }
}

void TextWriter::ShowFullText() {
    Stop(typing);
    typedLetters = kAllLetters;
}

void TextWriter::ClearText() {
    Stop(typing);
    TextObj->SetText("");
}

// Measures the text now in TextObj, so the line has to be set before this is called.
void TextWriter::SetChatBoxTextSize() { SizeByLength(*TextObj, kChatBoxSizes); }

void TextWriter::SetLetterBoxTextSize() { SizeByLength(*TextObj, kLetterBoxSizes); }

}  // namespace Corvella::Scripts
