#pragma once

#include "engine/base/math.h"
#include "engine/base/subsystem.h"

namespace engine {

/// The game's screen, whose size is fixed at launch. Its points are pixels from the bottom left.
class Screen : public Subsystem<Screen> {
public:
    /// The size that the interface is laid out for.
    static constexpr Vec2 kReference{1280, 720};

    explicit Screen(Vec2i size) : size_(size) {}

    static int Width() { return Get().size_.x; }
    static int Height() { return Get().size_.y; }
    static Vec2 Size() { return Get().size_; }
    static float Aspect() { return Size().x / Size().y; }
    /// Between points from the bottom left and points from the top left, either way.
    static Vec2 Flip(Vec2 point) { return {point.x, Size().y - point.y}; }

private:
    Vec2i size_;
};

}  // namespace engine
