/*
 * Paints a colour with see-through windows as a mesh whose corners carry the opacity. OpenWindows
 * brings the active objects' rectangles into local space, and Cover turns a point's distance from
 * them into opacity. Drawing and pointer tests share both, so what catches the pointer matches
 * what is seen.
 */
#include "engine/ui/soft_mask.h"

#include "engine/data/type.h"
#include "engine/draw/painter.h"

namespace engine {

void SoftMask::Describe(Type<SoftMask>& type) {
    type.Extends<Image>()
        .Field("windows", &SoftMask::windows)
        .Field("cornerRadius", &SoftMask::cornerRadius)
        .Field("softness", &SoftMask::softness);
}

/// A grid that is fine along the windows' edges and coarse elsewhere carries the opacity at its corners.
void SoftMask::Draw(Painter& painter, const Appearance& appearance) {
    // Each window adds 22 lines per axis to the two outer ones, so one window makes 23 x 23 cells
    // and four make 89 x 89. The cost grows with the square of the window count.
    constexpr int kSteps = 10;
    const std::vector<Rect> open = OpenWindows();
    std::vector<float> lines[2];
    for (const int axis : {0, 1}) {
        const float low = appearance.rect.min[axis], high = appearance.rect.max[axis];
        lines[axis] = {low, high};
        for (const Rect& window : open) {
            for (int step = 0; step <= kSteps; ++step) {
                // Spans the band in which opacity changes, from softness outside the edge to the
                // corner radius inside it: -18 to 24 by default, in steps of 4.2.
                const float inset = Lerp(-softness, RadiusOf(window), float(step) / kSteps);
                // Clamping keeps the mesh inside the rectangle. Lines that fall together only make
                // cells without area.
                lines[axis].push_back(std::clamp(window.min[axis] + inset, low, high));
                lines[axis].push_back(std::clamp(window.max[axis] - inset, low, high));
            }
        }
        std::ranges::sort(lines[axis]);
    }

    const auto corner = [&](std::size_t column, std::size_t row) {
        const Vec2 point{lines[0][column], lines[1][row]};
        return Painter::Corner{point, {}, color.Faded(Cover(point, open))};
    };
    for (std::size_t y = 1; y < lines[1].size(); ++y) {
        for (std::size_t x = 1; x < lines[0].size(); ++x) {
            painter.Polygon(nullptr,
                            std::array{corner(x - 1, y - 1), corner(x, y - 1), corner(x, y), corner(x - 1, y)});
        }
    }
}

bool SoftMask::Catches(Vec2 point, const Appearance& appearance) const {
    // The pointer passes where the cover is half or less, which for one window reaches half the
    // softness beyond its edge.
    return Image::Catches(point, appearance) && Cover(point, OpenWindows()) > 0.5f;
}

std::vector<Rect> SoftMask::OpenWindows() const {
    const Affine toLocal = object().LocalToWorld().Inverse();
    std::vector<Rect> open;
    for (const Ref<Object>& window : windows) {
        // Bounds is upright in local space, so a window that is turned against the mask opens its
        // whole bounding box.
        if (window && window->IsActive()) open.push_back(toLocal.Bounds(window->WorldRect()));
    }
    return open;
}

float SoftMask::Cover(Vec2 point, const std::vector<Rect>& open) const {
    float cover = 1;
    for (const Rect& window : open) {
        const float radius = RadiusOf(window);
        // Distance to a rounded rectangle: shrink it by the radius, measure to that core and
        // subtract the radius. With a right edge at 100 and radius 24, a point at 109 level with
        // the middle is 33 from the core, so 9 outside; a softness of 18 makes that half covered.
        const float outside = Distance(point, window.Grown(Vec2(-radius)).Nearest(point)) - radius;
        // Multiplying lets windows overlap: a point inside one of them stays at 0 whatever the
        // others give.
        cover *= SmoothStep(outside / softness);
    }
    return cover;
}

float SoftMask::RadiusOf(const Rect& window) const {
    // Half the shorter side is the limit, or the shrunken core would turn inside out. A window 30
    // high gets at most 15.
    return std::min({cornerRadius, window.Size().x / 2, window.Size().y / 2});
}

}  // namespace engine
