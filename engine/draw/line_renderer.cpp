/*
 * Draws a polyline as one quad per segment, with neighbouring quads sharing their edge so the
 * ribbon has no gaps at bends.
 */
#include "engine/draw/line_renderer.h"

#include "engine/data/type.h"
#include "engine/draw/painter.h"

namespace engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Extends<Drawable>()
        .Field("points", &LineRenderer::points)
        .Field("width", &LineRenderer::width)
        .Field("sprite", &LineRenderer::sprite);
}

void LineRenderer::Draw(Painter& painter, const Appearance&) {
    // With no points this is -1 and with one it is 0, so the loop draws nothing and `edge` never
    // divides by zero.
    const int last = static_cast<int>(points.size()) - 1;
    const auto edge = [&](int index, float side) {
        // The direction at a point runs between its neighbours; at the ends the point itself
        // stands in for the missing one.
        const Vec2 along = points[std::min(index + 1, last)] - points[std::max(index - 1, 0)];
        // Along (2, 0) gives across (0, 1). The lower bound prevents a division by zero where
        // points coincide.
        const Vec2 across = Vec2{-along.y, along.x} / std::max(Length(along), 1e-6f);
        return Painter::Corner{points[index] + across * side * width, {float(index) / last, 0.5f - side}, color};
    };
    // The points are world positions already, so the object's own transform is set aside.
    painter.SetSpace({});
    platform::Texture* texture = sprite ? painter.TextureOf(sprite, sprite->size.x / sprite->size.y * width) : nullptr;
    for (int i = 0; i < last; ++i) {
        painter.Polygon(texture, std::array{edge(i, -.5), edge(i + 1, -.5), edge(i + 1, .5), edge(i, .5)});
    }
}

}  // namespace engine
