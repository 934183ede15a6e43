/*
 * Rasterizes glyphs on first request and packs them into texture pages, row by row. `Find` caches
 * by code, size and grow, and takes space from `Reserve`, which always places on the last page.
 */
#include "engine/draw/glyph_atlas.h"

#include "engine/application.h"
#include "platform/font.h"

namespace engine {

const GlyphAtlas::Glyph& GlyphAtlas::Find(char32_t code, int size, int grow) {
    // The code fills the upper 32 bits, `size` starts at bit 16 and `grow` sits below, so `grow`
    // must stay under 65536 for keys to be distinct.
    const auto [place, isNew] = glyphs_.try_emplace(std::uint64_t{code} << 32 | size << 16 | grow);
    Glyph& glyph = place->second;
    if (!isNew) return glyph;

    const platform::GlyphBitmap drawn = Services().font->Rasterize(code, size, grow);
    // The blank stays cached with a null page, so it is not rasterized again.
    if (drawn.bitmap.pixels.empty()) return glyph;

    // A clear texel on each side lets the edges fade out under filtering.
    const Vec2i padded = Vec2i{drawn.bitmap.size.width, drawn.bitmap.size.height} + 2;
    const Vec2i corner = Reserve(padded);
    glyph.page = pages_.back().get();
    glyph.page->Update(corner.x + 1, corner.y + 1, drawn.bitmap);
    // Texture rows run downwards but boxes upwards, hence the start at the lower edge and the
    // negative height.
    glyph.uv =
        Rect::At(Vec2(corner.x, corner.y + padded.y) / float{kPageSide}, Vec2(padded.x, -padded.y) / float{kPageSide});
    // With a bitmap 10 high and a top of 8, the box runs from 8 + 1 - 12 = -3 up to 9, margins
    // included.
    glyph.box = Rect::At(Vec2(drawn.left - 1, drawn.top + 1 - padded.y), padded);
    return glyph;
}

Vec2i GlyphAtlas::Reserve(Vec2i size) {
    if (cursor_.x + size.x > kPageSide) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    // Also starts the first page, and the first after `Clear`, which is why `Clear` can leave the
    // cursor alone.
    if (pages_.empty() || cursor_.y + size.y > kPageSide) {
        pages_.push_back(
            graphics_.CreateTexture({{kPageSide, kPageSide}, std::vector<platform::Pixel>(kPageSide * kPageSide)}));
        cursor_ = {};
        shelfHeight_ = 0;
    }
    const Vec2i corner = cursor_;
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return corner;
}

// Invalidates every `Glyph` reference and page pointer handed out before.
void GlyphAtlas::Clear() {
    glyphs_.clear();
    pages_.clear();
}

}  // namespace engine
