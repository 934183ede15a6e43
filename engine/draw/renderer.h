#pragma once

#include <memory>
#include <span>

#include "engine/draw/draw_list.h"
#include "engine/draw/painter.h"

namespace engine {

class Ripple;

/// Draws the world as the main camera sees it.
class Renderer {
public:
    explicit Renderer(platform::Graphics& graphics) : graphics_(graphics), painter_(graphics) {}

    /// Leaves the frame to be presented or read.
    void Draw();

private:
    using Items = std::span<const DrawList::Item* const>;

    void Paint(Items items);
    void PaintRippled(Items items, const Ripple& ripple, platform::PixelSize output);

    platform::Graphics& graphics_;
    Painter painter_;
    DrawList list_;
    std::unique_ptr<platform::Texture> rippleTarget_;
    platform::PixelSize rippleTargetSize_;
    int releasesDone_ = 0;
};

}  // namespace engine
