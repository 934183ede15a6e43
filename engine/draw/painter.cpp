/*
 * Turns drawables into batches of triangles in output pixels. `BeginFrame` sets the output size,
 * then `Begin` sets transform, alpha and clip for one drawable before its shapes are added.
 * `Quad`, `Picture` and `Shine` all end in `Polygon`, which collects vertices until the texture or
 * clip changes. The last batch reaches the graphics only through a final `Flush`.
 */
#include "engine/draw/painter.h"

#include <utility>

#include "engine/draw/screen.h"

namespace engine {
namespace {

std::array<Painter::Corner, 4> CornersOf(const Rect& rect, const Rect& uv, Color color) {
    const auto at = [&](Vec2 fraction) { return Painter::Corner{rect.PointAt(fraction), uv.PointAt(fraction), color}; };
    return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
}

/// The part of a convex polygon where a linear function of the position is not negative.
template <class Side>
std::vector<Painter::Corner> Cut(std::span<const Painter::Corner> polygon, Side side) {
    std::vector<Painter::Corner> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Painter::Corner &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        const float from = side(a.position), to = side(b.position);
        // A corner exactly on the line counts as inside.
        if (from >= 0) kept.push_back(a);
        if ((from >= 0) == (to >= 0)) continue;
        // The signs differ here, so the divisor is not zero. From 3 to -1, t is 3 / 4, the point
        // where the function reaches 0. The new corner gets no colour; `Shine` assigns it
        // afterwards.
        const float t = from / (from - to);
        kept.push_back({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
    }
    return kept;
}

}  // namespace

void Painter::BeginFrame(platform::PixelSize output) {
    output_ = Vec2(output.width, output.height);
    clip_.reset();
    textures_.BeginFrame();
}

void Painter::Begin(const Drawable& drawable, const Appearance& appearance, const Rect& view) {
    const Vec2 scale = output_ / view.Size();
    // Pixel y runs downwards, so the view's top edge maps to 0. For a 12.8 by 7.2 view around the
    // origin on 1280 by 720 pixels, the scale is 100 and the origin lands on (640, 360).
    worldToPixels_ = {{scale.x, 0}, {0, -scale.y}, {-view.min.x * scale.x, view.max.y * scale.y}};
    SetSpace(appearance.toWorld);
    drawable_ = &drawable;
    alpha_ = appearance.alpha;
    additive_ = drawable.additive;

    std::optional<platform::PixelRect> clip;
    if (appearance.clip) {
        const Rect box = worldToPixels_.Bounds(*appearance.clip);
        // Edges are rounded rather than the size, so clips that share an edge in the world share
        // it in pixels.
        const Vec2i min = box.min + 0.5f, max = box.max + 0.5f;
        clip = {min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0)};
    }
    if (clip == clip_) return;
    // What is batched belongs to the previous clip and must be drawn before it changes.
    Flush();
    graphics_.SetClip(clip_ = clip);
}

void Painter::Flush() {
    if (!indices_.empty()) graphics_.Draw(texture_, vertices_, indices_, platform::Blend::Premultiplied);
    vertices_.clear();
    indices_.clear();
}

void Painter::ReleaseUnused() {
    textures_.ReleaseUnused();
    glyphs_.Clear();
}

float Painter::Density() const { return std::min(output_.x / Screen::kReference.x, output_.y / Screen::kReference.y); }

platform::Texture* Painter::TextureOf(const Sprite& sprite, float width) {
    // The length of the x axis is the number of pixels per local unit, so the texture is chosen
    // for the width it will have on the output, whatever the rotation.
    return sprite ? textures_.Find(sprite, width * Length(toPixels_.x)) : nullptr;
}

/// With alpha multiplied in, a colour without alpha is added to what lies behind it.
platform::Pixel Painter::Blended(Color color) const {
    const float alpha = Clamp01(color.a * alpha_);
    // The added 0.5 rounds: a channel of 1 at alpha 0.5 gives 127.5 + 0.5 = 128. Additive drawing
    // is encoded in the vertex alone, so it can share a batch with normal drawing.
    const auto byte = [alpha](float channel) -> std::uint8_t { return Clamp01(channel) * alpha * 255 + 0.5f; };
    return {byte(color.r), byte(color.g), byte(color.b), byte(additive_ ? 0 : 1)};
}

void Painter::Quad(platform::Texture* texture, const Rect& rect, const Rect& uv, Color color) {
    Polygon(texture, CornersOf(rect, uv, color));
}

void Painter::Polygon(platform::Texture* texture, std::span<const Corner> corners) {
    // Must come before `texture_` changes, as `Flush` draws the collected triangles with the old
    // one.
    if (texture != texture_) Flush();
    texture_ = texture;
    const int first = static_cast<int>(vertices_.size());
    for (const Corner& corner : corners) {
        const Vec2 pixel = toPixels_(corner.position);
        vertices_.push_back({pixel.x, pixel.y, Blended(corner.color), corner.uv.x, corner.uv.y});
    }
    // A fan around the first corner, which requires a convex outline: four corners give (0, 1, 2)
    // and (0, 2, 3), offset by `first`. Fewer than three give no triangle.
    for (int i = 2; i < std::ssize(corners); ++i) indices_.insert(indices_.end(), {first, first + i - 1, first + i});
}

void Painter::Picture(const Sprite& sprite, const Rect& rect, const Rect& visible, float borderScale) {
    // Pictures entirely off the output leave before a texture is looked up.
    if (toPixels_.Bounds(rect).Intersection({{}, output_}).IsEmpty()) return;

    const auto [left, top, right, bottom] = sprite->border;
    const Vec2 near{left, bottom}, far{right, top};
    // Borders that do not fit shrink alike on both axes, so round corners stay round.
    const Vec2 fit = rect.Size() / Max(near + far, Vec2(1e-3f));
    // Borders totalling 40 in a rectangle 20 wide give a fit of 0.5, which then applies to the
    // height too. The small minimum above avoids dividing by zero when there are no borders.
    const float scale = std::min({borderScale, fit.x, fit.y});
    const bool sliced = near + far != Vec2{};
    // A sliced picture is sized by its corners, which keep their scale while the middle stretches.
    platform::Texture* texture = TextureOf(sprite, sliced ? sprite->size.x * scale : rect.Size().x);
    if (!texture) return;

    // Four lines per axis bound the nine cells, in the rectangle here and in the picture below.
    // Without borders the outer cells have no extent and only the middle one is drawn.
    const Vec2 edges[]{rect.min, rect.min + near * scale, rect.max - far * scale, rect.max};
    const Vec2 fractions[]{Vec2(0), near / sprite->size, 1.f - far / sprite->size, Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cellOf = [=](const Vec2* lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            const Rect cell = cellOf(edges), part = cell.Intersection(visible);
            // Also keeps `uvAt` from dividing by the size of an empty cell.
            if (part.IsEmpty()) continue;
            const auto uvAt = [&](Vec2 point) {
                return kWhole.PointAt(cellOf(fractions).PointAt((point - cell.min) / cell.Size()));
            };
            const Rect uv{uvAt(part.min), uvAt(part.max)};
            Quad(texture, part, uv, drawable_->color);
            if (drawable_->shine > 0 && drawable_->shine < 1) Shine(texture, rect, part, uv);
        }
    }
}

/// Adds the picture to itself along a slanted band, so the light never leaves its outline.
void Painter::Shine(platform::Texture* texture, const Rect& whole, const Rect& part, const Rect& uv) {
    constexpr float kHalfWidth = 0.14f;
    constexpr float kStrength = 0.4f;
    // Runs from -0.14 to 1.14, so the band begins and ends just outside the picture; a shine of
    // 0.5 puts it at 0.5.
    const float middle = Lerp(-kHalfWidth, 1 + kHalfWidth, drawable_->shine);
    const bool wasAdditive = std::exchange(additive_, true);
    // The light peaks in the middle and fades to both sides. Vertex colours blend linearly, so
    // each half needs a polygon of its own.
    for (const float direction : {-1.f, 1.f}) {
        const auto distance = [&](Vec2 point) {
            const Vec2 fraction = (point - whole.min) / whole.Size();
            // 0 at the middle of the band and 1 at its edge. The slant runs from the top left
            // corner (0) to the bottom right (1), measured over the whole picture so that the nine
            // cells line up.
            return direction * (0.7f * fraction.x + 0.3f * (1 - fraction.y) - middle) / kHalfWidth;
        };
        // The two cuts keep distances from 0 to 1; a cell the band misses leaves an empty polygon.
        auto band = Cut(Cut(CornersOf(part, uv, kWhite), distance), [&](Vec2 point) { return 1 - distance(point); });
        for (Corner& corner : band) {
            corner.color = kWhite.WithAlpha(drawable_->color.a * kStrength * (1 - distance(corner.position)));
        }
        Polygon(texture, band);
    }
    additive_ = wasAdditive;
}

}  // namespace engine
