#pragma once

#include <vector>

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace engine {

/// A ribbon through points of the world, with a picture stretched along it.
class LineRenderer : public Drawable {
public:
    static void Describe(Type<LineRenderer>& type);
    void Draw(Painter& painter, const Appearance& appearance) override;

    std::vector<Vec2> points;
    float width = 0.1f;
    Sprite sprite;
};

}  // namespace engine
