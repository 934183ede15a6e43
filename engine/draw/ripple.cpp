/*
 * Adds up the push of the running waves at a point, while each update moves the waves on and
 * removes the finished ones; a pause freezes them in place, still bending the picture.
 */
#include "engine/draw/ripple.h"

#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/draw/screen.h"
#include "engine/motion/curve.h"

namespace engine {

void Ripple::Describe(Type<Ripple>& type) { type.Field("lastLayer", &Ripple::lastLayer); }

Vec2 Ripple::Displacement(Vec2 viewportPoint) const {
    constexpr float kPushPerAmplitude = 0.22f;
    // Turns fractions of the height into fractions of the width, so that rings are round on a wide
    // screen.
    const Vec2 toWidths{1, 1 / Screen::Aspect()};
    Vec2 push{};
    for (const RunningWave& wave : waves_) {
        const Vec2 away = (viewportPoint - wave.screenPoint / Screen::Size()) * toWidths;
        const float distance = Length(away);
        const float radius = wave.maxRadius * Eased(Ease::OutQuad, wave.inward ? 1 - wave.progress : wave.progress);
        const float halfWidth = wave.width / 2;
        const float across = (distance - radius) / halfWidth;
        if (std::abs(across) >= 1) continue;
        // Zero at both ends of the wave's run and strongest halfway, so it neither pops in nor
        // out.
        const float strength = wave.amplitude * kPushPerAmplitude * std::sin(wave.progress * std::numbers::pi_v<float>);
        // The lower bound on the divisor avoids dividing by zero at the centre.
        push += away / std::max(distance, halfWidth) * strength * SmoothStep(1 - std::abs(across));
    }
    return push / toWidths;
}

void Ripple::OnUpdate() {
    constexpr float kProgressPerSpeed = 0.4f;
    if (paused_) return;
    // Speed 5 gives 2 a second, so such a wave lasts half a second.
    for (RunningWave& wave : waves_) wave.progress += wave.speed * kProgressPerSpeed * Time::Delta();
    std::erase_if(waves_, [](const RunningWave& wave) { return wave.progress >= 1; });
}

}  // namespace engine
