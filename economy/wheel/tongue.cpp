/*
 * Watches the wheel's rotation each frame, and sounds and flicks the pointer when the nearest
 * segment number changes.
 */
#include "economy/wheel/tongue.h"

#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"

namespace Corvella::Scripts {

void Tongue::Describe(Type<Tongue>& type) { type.Field("wheel", &Tongue::wheel).Field("pegs", &Tongue::pegs); }

void Tongue::OnUpdate() {
    // With 8 pegs a segment spans 45 degrees, and rounding moves the number on at 22.5, 67.5 and
    // so on.
    const long segment = std::lround(wheel->LocalRotation() * static_cast<float>(pegs) / 360);
    // Several pegs passed within one frame make a single tick.
    if (std::exchange(segment_, segment) == segment) return;
    object().Get<AudioSource>()->Play();
    object().SetLocalRotation(24);
    Animate().Rotate(0, 0.18f).With(Ease::OutBack);
}

}  // namespace Corvella::Scripts
