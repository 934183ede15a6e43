/*
 * Moves a text by an offset while fading it out, then deactivates its object.
 */
#include "level/effects/score_animation.h"

#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void ScoreAnimation::Describe(Type<ScoreAnimation>& type) {
    type.Field("time", &ScoreAnimation::time).Field("animTarget", &ScoreAnimation::animTarget);
}

void ScoreAnimation::OnEnable() {
    // Undoes the fade of the previous run, which would otherwise leave a reused text invisible.
    object().Get<Text>()->color = kWhite;
    Animate().Move(object().Position() + animTarget, time).Then([this] { object().SetActive(false); });
    Animate().Fade(0, time);
}

}  // namespace Corvella::Scripts
