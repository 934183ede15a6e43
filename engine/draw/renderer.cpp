/*
 * Paints one frame from the sorted draw list. While the main camera's ripple has waves, the layers
 * up to its last one go to an offscreen target first, which is then drawn to the output as a bent
 * grid. The remaining items are painted straight over that, so they stay unbent.
 */
#include "engine/draw/renderer.h"

#include <utility>

#include "engine/base/guard.h"
#include "engine/data/resources.h"
#include "engine/draw/camera.h"
#include "engine/draw/ripple.h"
#include "engine/scene/world.h"

namespace engine {

void Renderer::Draw() {
    const platform::PixelSize output = graphics_.BeginFrame();
    painter_.BeginFrame(output);
    Items items = list_.Build(World::Get().Root(), DrawList::Purpose::Drawing);

    const Ref<Ripple> ripple = Camera::Main ? Camera::Main->object().Get<Ripple>() : nullptr;
    if (ripple && ripple->IsRippling()) {
        const auto isRippled = [&](const DrawList::Item* item) { return item->sorting.layer <= ripple->lastLayer; };
        // The binary search relies on the list being ordered by layer, with the rippled items
        // first.
        const std::size_t count = std::ranges::partition_point(items, isRippled) - items.begin();
        PaintRippled(items.first(count), *ripple, output);
        items = items.subspan(count);
    }
    Paint(items);

    // Any number of requests since the last frame lead to one release. It has to follow the
    // painting, because whatever this frame has not drawn is dropped.
    if (std::exchange(releasesDone_, Resources::ReleaseRequests()) != Resources::ReleaseRequests()) {
        painter_.ReleaseUnused();
    }
}

void Renderer::Paint(Items items) {
    // A shaken camera shakes the world and leaves the interface still.
    const Rect still = Camera::MainView();
    const Vec2 shake = Camera::Main ? Camera::Main->object().jolt.offset : Vec2{};
    const Rect shaken{still.min + shake, still.max + shake};
    for (const DrawList::Item* item : items) {
        const bool onCanvas = item->appearance.grouping == Appearance::Grouping::Canvas;
        painter_.Begin(*item->drawable, item->appearance, onCanvas ? still : shaken);
        Guard([&] { item->drawable->Draw(painter_, item->appearance); });
    }
    // Sends the triangles still gathered, which must happen before PaintRippled switches the
    // target back.
    painter_.Flush();
}

void Renderer::PaintRippled(Items items, const Ripple& ripple, platform::PixelSize output) {
    constexpr int kColumns = 64, kRows = 36;
    if (std::exchange(rippleTargetSize_, output) != output) rippleTarget_ = graphics_.CreateTarget(output);
    graphics_.SetTarget(rippleTarget_.get());
    Paint(items);
    graphics_.SetTarget(nullptr);
    painter_.ForgetClip();

    std::vector<platform::Vertex> vertices;
    std::vector<int> indices;
    for (int row = 0; row <= kRows; ++row) {
        for (int column = 0; column <= kColumns; ++column) {
            const Vec2 point = Vec2(column, row) / Vec2(kColumns, kRows);
            // Each vertex looks up the spot its picture was pushed from, hence the minus. Nearest
            // keeps that spot inside the target.
            const Vec2 source = Rect{{0, 0}, {1, 1}}.Nearest(point - ripple.Displacement(point));
            // A row has 65 vertices, so `below` is the same column one row earlier. At row 1,
            // column 1, `here` is 66 and `below` is 1, giving triangles 0, 1, 66 and 0, 66, 65.
            const int here = static_cast<int>(vertices.size()), below = here - kColumns - 1;
            vertices.push_back(
                {point.x * output.width, (1 - point.y) * output.height, {255, 255, 255, 255}, source.x, 1 - source.y});
            if (row > 0 && column > 0)
                indices.insert(indices.end(), {below - 1, below, here, below - 1, here, here - 1});
        }
    }
    graphics_.Draw(rippleTarget_.get(), vertices, indices, platform::Blend::Replace);
}

}  // namespace engine
