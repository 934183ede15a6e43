#include <SDL_ttf.h>
#include <utf8.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/desktop/sdl.h"
#include "platform/desktop/services.h"

namespace platform {
namespace {

constexpr char kFontFile[] = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
/// Metrics come in whole pixels, so they are taken at a size where a pixel is nothing.
constexpr int kMeasuringSize = 1000;

struct Library {
    Library() { sdl::Require(TTF_Init() == 0, "start the font library"); }
    ~Library() { TTF_Quit(); }
};

using Face = Owned<TTF_Font, TTF_CloseFont>;

Face OpenFace() {
    Face face = sdl::Own<TTF_CloseFont>(TTF_OpenFont(kFontFile, kMeasuringSize), "open the font (fonts-comfortaa)");
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

struct InkPoint : SDL_Point {
    int coverage = 0;
};

std::vector<InkPoint> InkOf(const Bitmap& bitmap) {
    std::vector<InkPoint> ink;
    for (int index = 0; const Pixel& pixel : bitmap.pixels) {
        if (pixel.a > 0) ink.push_back({{index % bitmap.size.width, index / bitmap.size.width}, pixel.a});
        ++index;
    }
    return ink;
}

/// A soft-edged disc, as the coverage that each place within reach adds to that of the point it is stamped on.
std::vector<InkPoint> RoundBrush(int radius) {
    std::vector<InkPoint> brush;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            brush.push_back({{x, y}, static_cast<int>(std::lround(255 * (radius - std::hypot(x, y))))});
        }
    }
    return brush;
}

GlyphBitmap Stamp(const std::vector<InkPoint>& ink, SDL_Point pen, int grow) {
    if (ink.empty()) return {};
    const auto [leftmost, rightmost] = std::ranges::minmax(ink, {}, &InkPoint::x);
    const int left = leftmost.x - grow;
    const int top = ink.front().y - grow;
    Bitmap bitmap = Bitmap::Blank({rightmost.x + grow + 1 - left, ink.back().y + grow + 1 - top});
    for (const InkPoint& offset : RoundBrush(grow)) {
        for (const InkPoint& point : ink) {
            Pixel& pixel = bitmap.pixels[(point.y + offset.y - top) * bitmap.size.width + point.x + offset.x - left];
            pixel.a = std::clamp<int>(point.coverage + offset.coverage, pixel.a, 255);
        }
    }
    for (Pixel& pixel : bitmap.pixels) pixel.r = pixel.g = pixel.b = pixel.a;
    return {std::move(bitmap), left - pen.x, pen.y - top};
}

class TrueTypeFont : public Font {
public:
    bool HasGlyph(char32_t code) override { return TTF_GlyphIsProvided32(measuring_.get(), code) != 0; }

    float Advance(char32_t code) override {
        const auto [entry, added] = advances_.try_emplace(code);
        if (added) TTF_GlyphMetrics32(measuring_.get(), code, nullptr, nullptr, nullptr, nullptr, &entry->second);
        return static_cast<float>(entry->second) / kMeasuringSize;
    }

    float Kerning(char32_t left, char32_t right) override {
        const auto [entry, added] = kernings_.try_emplace(std::uint64_t{left} << 32 | right);
        if (added) entry->second = Width({left, right}) - Width({left}) - Width({right}) + Width({});
        return static_cast<float>(entry->second) / kMeasuringSize;
    }

    GlyphBitmap Rasterize(char32_t code, int size, int grow) override {
        TTF_Font* face = drawing_.get();
        sdl::Require(TTF_SetFontSize(face, size) == 0, "size the font");
        int left = 0, right = 0, top = 0;
        TTF_GlyphMetrics32(face, code, &left, &right, nullptr, &top, nullptr);
        if (left == right) return {};
        const Bitmap line = sdl::ToBitmap(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}), "draw a glyph");
        // The line is widened for ink that reaches left of the pen or above the ascent.
        const SDL_Point pen{std::max(0, -left), std::max(TTF_FontAscent(face), top)};
        return Stamp(InkOf(line), pen, grow);
    }

private:
    /// The font kerns only through its shaping tables, so kerning shows only in the width of a shaped text. The bars
    /// keep overhanging ink out of that width.
    int Width(const std::u32string& text) const {
        int width = 0;
        TTF_SizeUTF8(measuring_.get(), utf8::utf32to8(U'|' + text + U'|').c_str(), &width, nullptr);
        return width;
    }

    Library library_;
    Face measuring_ = OpenFace();
    Face drawing_ = OpenFace();
    std::unordered_map<char32_t, int> advances_;
    std::unordered_map<std::uint64_t, int> kernings_;
};

}  // namespace

std::unique_ptr<Font> MakeFont() { return std::make_unique<TrueTypeFont>(); }

}  // namespace platform
