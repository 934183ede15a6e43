/*
 * Draws a bolt by rewriting the points of the child lines once a frame. The routine that does so
 * has no end of its own: a delayed `Kill` destroys the object.
 */
#include "board/effects/lightning.h"

#include "engine/base/random.h"
#include "engine/data/type.h"
#include "engine/draw/line_renderer.h"

namespace Corvella::Scripts {

void Lightning::Describe(Type<Lightning>& type) {
    type.Field("perlin", &Lightning::perlin).Operation("Kill", &Lightning::Kill);
}

void Lightning::SetLight(Vec2 from, Vec2 to) {
    pos1 = from;
    pos2 = to;
    StartLight();
}

void Lightning::StartLight() {
    if (!object().IsActive()) return;
    StartRoutine(Flicker());
    // The name must match the operation registered in `Describe`.
    InvokeAfter(1, "Kill");
}

Routine Lightning::Flicker() {
    constexpr int kPoints = 10;
    constexpr float kJitter = 0.3f;
    const auto strands = object().GetAllInChildren<LineRenderer>();
    // At right angles to the bolt: one along x has angle 0, so its points shift along y.
    const Vec2 across = Direction(Degrees(std::atan2(pos2.y - pos1.y, pos2.x - pos1.x)) + 90);
    for (;;) {
        std::vector<Vec2> points(kPoints);
        for (int i = 0; i < kPoints; ++i) {
            // Dividing by 9 puts the tenth point exactly on `pos2`.
            points[i] = Lerp(pos1, pos2, static_cast<float>(i) / (kPoints - 1));
            if (perlin && i > 0 && i < kPoints - 1) points[i] += across * Random::Effects().Range(-kJitter, kJitter);
        }
        for (const Ref<LineRenderer>& strand : strands) strand->points = points;
        co_await NextFrame();
    }
}

}  // namespace Corvella::Scripts
