/*
 * Draws one picture, or a plain rectangle when there is only a size, over the same local bounds
 * that it reports to others.
 */
#include "engine/draw/sprite_renderer.h"

#include "engine/data/type.h"
#include "engine/draw/painter.h"

namespace engine {

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Extends<Drawable>().Field("sprite", &SpriteRenderer::sprite).Field("size", &SpriteRenderer::size);
}

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return Rect::Around({}, size.value_or(Vec2{}));
    // 200 pixels at 100 a unit are 2 units wide; with a pivot of 0.5 the rectangle then starts at
    // -1.
    const Vec2 extent = size.value_or(sprite->size / sprite->pixelsPerUnit);
    return Rect::At(-sprite->pivot * extent, extent);
}

Rect SpriteRenderer::Bounds() const { return object().LocalToWorld().Bounds(LocalBounds()); }

void SpriteRenderer::Draw(Painter& painter, const Appearance&) {
    const Rect bounds = LocalBounds();
    if (sprite) {
        painter.Picture(sprite, bounds, bounds, 1 / sprite->pixelsPerUnit);
    } else if (size) {
        painter.Quad(nullptr, bounds, {}, color);
    }
}

}  // namespace engine
