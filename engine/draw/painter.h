#pragma once

#include <span>
#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/glyph_atlas.h"
#include "engine/draw/texture_cache.h"

namespace engine {

/// Turns the shapes of drawables into triangles, and sends those that share a texture in one call.
class Painter {
public:
    /// A point in the space being drawn in, with its place on the texture (v down) and its colour.
    struct Corner {
        Vec2 position;
        Vec2 uv;
        Color color;
    };

    /// The whole of a texture, upright.
    static constexpr Rect kWhole{{0, 1}, {1, 0}};

    explicit Painter(platform::Graphics& graphics) : graphics_(graphics), textures_(graphics), glyphs_(graphics) {}

    void BeginFrame(platform::PixelSize output);
    /// Makes the drawable's own space the one being drawn in, and takes on its clip, opacity and blending.
    void Begin(const Drawable& drawable, const Appearance& appearance, const Rect& view);
    /// Draws in another space, given as its map to the world.
    void SetSpace(const Affine& toWorld) { toPixels_ = worldToPixels_ * toWorld; }
    void Flush();
    /// After a change of target, which drops the clip.
    void ForgetClip() { clip_.reset(); }
    void ReleaseUnused();

    /// Output pixels for one pixel of the reference screen.
    float Density() const;
    const GlyphAtlas::Glyph& Glyph(char32_t code, int size, int grow) { return glyphs_.Find(code, size, grow); }
    /// The texture for a picture drawn this wide in the current space; null when there is none.
    platform::Texture* TextureOf(const Sprite& sprite, float width);

    /// A null texture is plain white.
    void Quad(platform::Texture* texture, const Rect& rect, const Rect& uv, Color color);
    /// A convex one.
    void Polygon(platform::Texture* texture, std::span<const Corner> corners);
    /// The part of a picture that lies in `visible`, stretched over `rect` but for its borders, which are drawn at
    /// `borderScale` units a pixel. It takes the drawable's colour and shine.
    void Picture(const Sprite& sprite, const Rect& rect, const Rect& visible, float borderScale);

private:
    void Shine(platform::Texture* texture, const Rect& whole, const Rect& part, const Rect& uv);
    platform::Pixel Blended(Color color) const;

    platform::Graphics& graphics_;
    TextureCache textures_;
    GlyphAtlas glyphs_;

    Vec2 output_{};
    Affine worldToPixels_;
    Affine toPixels_;
    const Drawable* drawable_ = nullptr;
    float alpha_ = 1;
    bool additive_ = false;
    std::optional<platform::PixelRect> clip_;

    platform::Texture* texture_ = nullptr;
    std::vector<platform::Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
