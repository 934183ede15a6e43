#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"
#include "platform/graphics.h"

namespace engine {

/// Draws each glyph once, at the sizes asked for, onto shared textures.
class GlyphAtlas {
public:
    struct Glyph {
        platform::Texture* page = nullptr;  ///< Null for a blank.
        Rect uv;
        Rect box;  ///< In pixels from the pen on the baseline, y up.
    };

    explicit GlyphAtlas(platform::Graphics& graphics) : graphics_(graphics) {}

    const Glyph& Find(char32_t code, int size, int grow);
    void Clear();

private:
    static constexpr int kPageSide = 1024;

    Vec2i Reserve(Vec2i size);

    platform::Graphics& graphics_;
    std::vector<std::unique_ptr<platform::Texture>> pages_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    Vec2i cursor_{};
    int shelfHeight_ = 0;
};

}  // namespace engine
