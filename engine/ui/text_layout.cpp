/*
 * Turns text into coloured letters and gives them places in lines. The constructor decodes the
 * text and takes out the tags, Break sets positions and line widths for a given limit, and Balance
 * repeats Break to even out the lines. Widths are in the font's own units, to be scaled by the
 * caller.
 */
#include "engine/ui/text_layout.h"

#include <utf8.h>

#include "engine/application.h"
#include "engine/data/read.h"
#include "platform/font.h"

namespace engine {
namespace {

/// A private-use character stands in for a "<" that must not open a tag.
constexpr char32_t kLiteralBracket = 0xe000;
// Must be the UTF-8 form of the character above, or escaped brackets wouldn't be turned back.
constexpr std::string_view kLiteralBracketBytes = "\ue000";

/// Takes a colour tag off the front of the text, if there is one.
bool TakeTag(std::string_view& text, std::optional<Color>& color) {
    constexpr std::string_view kOpen = "<color=", kClose = "</color>";
    constexpr Color kGreen{0.16f, 0.58f, 0.24f};
    if (text.starts_with(kClose)) {
        // Colours don't nest: a closing tag goes back to no colour, even if another tag was open
        // before.
        color.reset();
        text.remove_prefix(kClose.size());
        return true;
    }
    const std::size_t end = text.starts_with(kOpen) ? text.find('>') : std::string_view::npos;
    // An opening without its ">" is no tag and stays in the text as it is.
    if (end == std::string_view::npos) return false;
    const std::string_view name = text.substr(kOpen.size(), end - kOpen.size());
    color = name == "green" ? kGreen : ParseColor(name);
    text.remove_prefix(end + 1);
    return true;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, bool markup) {
    // The unchecked decoder below relies on valid UTF-8, so broken bytes are replaced first.
    const std::string valid = utf8::replace_invalid(std::string(text));
    std::optional<Color> color;
    for (std::string_view rest = valid; !rest.empty();) {
        if (markup && TakeTag(rest, color)) continue;
        auto next = rest.begin();
        const char32_t code = utf8::unchecked::next(next);
        rest = {next, rest.end()};
        letters.push_back({code == kLiteralBracket ? U'<' : code, color});
    }
}

void TextLayout::Break(float width) {
    platform::Font& font = *Services().font;
    lineWidths = {0};
    float pen = 0;
    std::size_t lineStart = 0, wordStart = 0;
    float widthBeforeWord = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        Letter& letter = letters[i];
        // The first letter of a line has no neighbour to be kerned against.
        if (i > lineStart) pen += font.Kerning(letters[i - 1].code, letter.code);
        letter.x = pen;
        letter.line = static_cast<int>(lineWidths.size()) - 1;
        pen += font.Advance(letter.code);

        // Wrapping needs an earlier word on the line. A word too long for a line of its own thus
        // sticks out instead of being moved down again and again.
        const bool wraps = letter.code != ' ' && pen > width && wordStart > lineStart;
        if (letter.code == '\n' || wraps) {
            if (letter.code != '\n') {
                lineWidths.back() = widthBeforeWord;
                // Goes back to place the word again on the next line. With advances of 0.5, no
                // kerning and a limit of 1.5, "aa bb" passes the limit at the first b, so the line
                // gets back its width of 1 and b starts the next.
                i = wordStart - 1;
            }
            lineWidths.push_back(pen = 0);
            lineStart = wordStart = i + 1;
        } else if (letter.code == ' ') {
            // The width still ends at the last visible letter, so spaces at a line's end don't
            // count when it is aligned.
            widthBeforeWord = lineWidths.back();
            wordStart = i + 1;
        } else {
            lineWidths.back() = pen;
        }
    }
}

void TextLayout::Balance() {
    constexpr float kHair = 0.01f;
    while (lineWidths.size() > 1) {
        TextLayout narrower = *this;
        // A limit just under the present width forces the widest line to give something up.
        narrower.Break(Width() - kHair);
        // Keeps a try only if it is narrower with no more lines. The width falls each time, so the
        // loop ends.
        if (narrower.lineWidths.size() > lineWidths.size() || narrower.Width() >= Width()) return;
        *this = std::move(narrower);
    }
}

float TextLayout::Width() const { return std::ranges::max(lineWidths); }

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char& byte : text) escaped += byte == '<' ? kLiteralBracketBytes : std::string_view(&byte, 1);
    return escaped;
}

}  // namespace engine
