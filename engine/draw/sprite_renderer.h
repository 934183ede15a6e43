#pragma once

#include "engine/draw/drawable.h"
#include "engine/draw/sprite.h"

namespace engine {

/// A picture in the world, with its pivot on the object's position.
class SpriteRenderer : public Drawable {
public:
    static void Describe(Type<SpriteRenderer>& type);

    Rect LocalBounds() const;
    Rect Bounds() const;
    void Draw(Painter& painter, const Appearance& appearance) override;

    Sprite sprite;
    /// In units; the picture's own when not given. With a size and no picture it is a plain rectangle.
    std::optional<Vec2> size;
};

}  // namespace engine
