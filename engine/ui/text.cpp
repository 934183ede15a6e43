/*
 * Fits text into a rectangle and draws it glyph by glyph. FitInto parses the text, breaks it and
 * shrinks it until it fits, then keeps the result for Overflows and the drawing passes. The layout
 * is measured in multiples of the font size, so a smaller size needs new line breaks but no new
 * parsing.
 */
#include "engine/ui/text.h"

#include <utf8.h>

#include "engine/data/type.h"
#include "engine/draw/painter.h"

namespace engine {
namespace {

// As fractions of the font size.
constexpr float kLineHeight = 1.3f;
constexpr float kLineBox = 1.1f;
constexpr float kBaselineBelowTop = 0.92f;
constexpr float kBodyWeight = 0.018f;
constexpr float kOutlineWeight = 0.125f;

}  // namespace

void Text::Describe(Type<Text>& type) {
    type.Extends<Drawable>()
        .Field("text", &Text::text_)
        .Field("size", &Text::size)
        .Field("smallest", &Text::smallest)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("align", &Text::align)
        .Field("verticalAlign", &Text::verticalAlign)
        .Field("wrap", &Text::wrap)
        .Field("markup", &Text::markup)
        .Field("outline", &Text::outline);
}

std::string Text::Shown() const {
    std::string shown;
    // Parses afresh instead of using the fitted layout. With markup off, tags are ordinary
    // characters and stay.
    for (const auto& letter : TextLayout(text_, markup).letters) utf8::append(letter.code, std::back_inserter(shown));
    return shown;
}

bool Text::Overflows() const { return FitInto(object().Size()).overflows; }

float Text::BlockHeight(const TextLayout& layout) const {
    // Needs a layout that has been broken into lines, as it counts on at least one. Three lines at
    // spacing 1 are 1.1 + 2 x 1.3 = 3.7 font sizes high.
    return kLineBox + static_cast<float>(layout.lineWidths.size() - 1) * kLineHeight * lineSpacing;
}

const Text::Fitted& Text::FitInto(Vec2 box) const {
    constexpr float kShrinkStep = 0.95f;
    if (fitted_ && fitted_->text == text_ && fitted_->box == box && fitted_->wantedSize == size) return *fitted_;

    // The returned reference points into this cache, so a call with another box overwrites what an
    // earlier caller holds.
    Fitted& fitted = fitted_.emplace(Fitted{text_, box, size, TextLayout(text_, markup), size, false});
    for (;; fitted.size *= kShrinkStep) {
        const Vec2 room = box / fitted.size;
        // Without wrapping the limit is out of reach, and only newlines break a line.
        fitted.layout.Break(wrap ? room.x : std::numeric_limits<float>::max());
        fitted.overflows = fitted.layout.Width() > room.x || BlockHeight(fitted.layout) > room.y;
        // Stops before a step would reach the smallest size. With 28 and 0.55 the limit is 15.4,
        // and the last size tried is about 15.9, as the next would be 15.1.
        if (!fitted.overflows || fitted.size * kShrinkStep <= size * smallest) break;
    }
    // Balancing neither adds lines nor widens the block, so the size and the overflow result still
    // hold.
    if (wrap && align == Align::Center) fitted.layout.Balance();
    return fitted;
}

void Text::Draw(Painter& painter, const Appearance& appearance) {
    if (text_.empty()) return;
    // The whole outline goes first, so that no letter's outline covers the body of its neighbour.
    if (outline) DrawLetters(painter, appearance.rect, kOutlineWeight, outline);
    DrawLetters(painter, appearance.rect, kBodyWeight, std::nullopt);
}

void Text::DrawLetters(Painter& painter, const Rect& rect, float weight, std::optional<Color> ink) const {
    constexpr int kLargestGlyph = 220;
    const Fitted& fitted = FitInto(rect.Size());
    // Glyphs are drawn large and filtered down, so they stay smooth while they move and scale.
    const int pixels = std::clamp(static_cast<int>(fitted.size * std::max(2.f, painter.Density())), 8, kLargestGlyph);
    // At 100 pixels the body grows by 2 and the outline by 13.
    const int grow = static_cast<int>(std::lround(static_cast<float>(pixels) * weight));
    const float unitsPerPixel = fitted.size / static_cast<float>(pixels);

    // Halving the enumerators gives 0, 0.5 and 1 as the share of free space before the text, so
    // their order matters.
    const Vec2 alignment = Vec2(static_cast<int>(align), static_cast<int>(verticalAlign)) / 2.f;
    const float top = rect.max.y - (rect.Size().y - BlockHeight(fitted.layout) * fitted.size) * alignment.y;
    int index = 0;
    for (const TextLayout::Letter& letter : fitted.layout.letters) {
        Color tint = letter.color ? letter.color->Faded(color.a) : color;
        // Runs before blanks are skipped, so the index counts spaces and newlines too. With an
        // outline it is called once in each pass.
        if (letterColor) tint = letterColor(index++, tint);
        if (letter.code <= ' ') continue;
        const GlyphAtlas::Glyph& glyph = painter.Glyph(letter.code, pixels, grow);
        if (!glyph.page) continue;

        const float slack = rect.Size().x - fitted.layout.lineWidths[letter.line] * fitted.size;
        const float drop = kBaselineBelowTop + static_cast<float>(letter.line) * kLineHeight * lineSpacing;
        const Vec2 pen{rect.min.x + slack * alignment.x + letter.x * fitted.size, top - drop * fitted.size};
        // The outline fades with the square of the letter's alpha, 0.25 at 0.5, so it shows less
        // through a half-transparent body.
        painter.Quad(glyph.page, {pen + glyph.box.min * unitsPerPixel, pen + glyph.box.max * unitsPerPixel}, glyph.uv,
                     ink ? ink->Faded(tint.a * tint.a) : tint);
    }
}

}  // namespace engine
