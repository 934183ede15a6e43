#pragma once

#include "platform/bitmap.h"

namespace platform {

/// A white glyph with premultiplied alpha, cropped to its ink.
struct GlyphBitmap {
    Bitmap bitmap;
    int left = 0;  ///< From the pen to the bitmap's left edge.
    int top = 0;   ///< From the baseline up to the bitmap's top edge.
};

/// The game's one typeface. Distances are fractions of the font size, and asking for them draws nothing.
class Font {
public:
    virtual ~Font() = default;
    virtual bool HasGlyph(char32_t code) = 0;
    virtual float Advance(char32_t code) = 0;
    virtual float Kerning(char32_t left, char32_t right) = 0;
    /// The filled glyph at a size in pixels, grown by `grow` pixels on every side with round corners.
    virtual GlyphBitmap Rasterize(char32_t code, int size, int grow) = 0;
};

}  // namespace platform
