/*
 * Draws a sprite fitted, sliced or tiled into the object's rectangle, or a plain quad when there
 * is no sprite. Fitted chooses where the whole picture goes, and Filled then cuts what shows of it
 * from the right.
 */
#include "engine/ui/image.h"

#include "engine/data/type.h"
#include "engine/draw/painter.h"

namespace engine {

void Image::Describe(Type<Image>& type) {
    type.Extends<Drawable>()
        .Field("sprite", &Image::sprite)
        .Field("fit", &Image::fit)
        .Field("borderScale", &Image::borderScale)
        .Field("fillAmount", &Image::fillAmount)
        .Field("raycastTarget", &Image::raycastTarget);
}

void Image::SetNativeSize() {
    if (sprite) object().SetSize(sprite->size);
}

void Image::OnLoaded() {
    const Frame& frame = object().EditFrame();
    // Anchors that span an area already give the object a size, so only one with neither takes the
    // picture's.
    if (frame.size == Vec2{} && frame.anchors.Size() == Vec2{}) SetNativeSize();
}

void Image::Draw(Painter& painter, const Appearance& appearance) {
    const Rect& rect = appearance.rect;
    if (!sprite) return painter.Quad(nullptr, Filled(rect), {}, color);
    if (fit != Fit::Tile) {
        const Rect fitted = Fitted(rect);
        // The cut to the rectangle comes before the fill, so with Cover half a fill is half of
        // what can be seen, not half of the whole picture.
        return painter.Picture(sprite, fitted, Filled(fitted.Intersection(rect)), borderScale);
    }
    const Vec2 tile = sprite->size;
    // Keeps only the fraction of the offset, so the first tile starts less than one tile before
    // the edge and leaves no gap. An offset of -0.25 becomes 0.75.
    const Vec2 first = rect.min - tile * (tileOffset - Vec2{std::floor(tileOffset.x), std::floor(tileOffset.y)});
    for (float y = first.y; y < rect.max.y; y += tile.y) {
        for (float x = first.x; x < rect.max.x; x += tile.x) painter.Picture(sprite, Rect::At({x, y}, tile), rect, 1);
    }
}

bool Image::Catches(Vec2 point, const Appearance& appearance) const {
    return raycastTarget && appearance.rect.Contains(point);
}

Rect Image::Fitted(const Rect& rect) const {
    // Reads the sprite unchecked, so Draw deals with a missing one first.
    if (fit == Fit::Stretch || sprite->border != std::array<float, 4>{}) return rect;
    // A 100 x 50 sprite in a 200 x 200 rectangle has ratios 2 and 4: Contain makes it 200 x 100,
    // Cover 400 x 200.
    const Vec2 ratio = rect.Size() / sprite->size;
    const float scale = fit == Fit::Cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y);
    return Rect::Around(rect.Center(), sprite->size * scale);
}

Rect Image::Filled(const Rect& rect) const { return {rect.min, rect.PointAt({Clamp01(fillAmount), 1})}; }

}  // namespace engine
