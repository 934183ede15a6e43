/*
 * Tints a particle system with the entry of a colour list that a piece's colour number selects.
 */
#include "board/effects/explosion_colors.h"

#include "engine/data/type.h"
#include "engine/draw/particle_system.h"

namespace Corvella::Scripts {

void ExplosionColors::Describe(Type<ExplosionColors>& type) {
    type.Field("colors", &ExplosionColors::colors)
        .Field("defaultColor", &ExplosionColors::defaultColor)
        .Field("jellyColor", &ExplosionColors::jellyColor);
}

void ExplosionColors::SetColor(int color) {
    // Out-of-list numbers fall back: -1001 gives `jellyColor`, others such as -1 give
    // `defaultColor`.
    const Color& other = color == kJellyColor ? jellyColor : defaultColor;
    object().Get<ParticleSystem>()->color = color >= 0 && color < std::ssize(colors) ? colors[color] : other;
}

}  // namespace Corvella::Scripts
