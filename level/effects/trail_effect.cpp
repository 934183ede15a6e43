/*
 * Flies an object to its target along a randomly swayed path, then spawns an explosion and hands
 * the target to the callback.
 */
#include "level/effects/trail_effect.h"

#include "board/pieces/item.h"
#include "engine/base/random.h"
#include "engine/data/type.h"
#include "engine/draw/particle_system.h"
#include "engine/motion/animation.h"

namespace Corvella::Scripts {

void TrailEffect::Describe(Type<TrailEffect>& type) { type.Field("explosion", &TrailEffect::explosion); }

Routine TrailEffect::Fly(Arrival callback) {
    constexpr float kSeconds = 0.5f, kSway = 2.5f;
    // Both ends are read once, so a target that moves during the flight is not followed.
    const Vec2 start = object().Position(), end = target->object().Position();
    const Vec2 sway{Random::Effects().Range(-kSway, kSway), Random::Effects().Range(-kSway, kSway)};
    Animate().MoveAlong({start, Lerp(start, end, 0.5f) + sway, end}, kSeconds).With(Ease::Linear);
    co_await Seconds(kSeconds);

    Instantiate(*explosion, object().Parent())->SetPosition(end);
    object().Get<ParticleSystem>()->Stop();
    object().DestroyAfter(5);
    callback(target);
}

}  // namespace Corvella::Scripts
