#include "economy/wheel/tongue.h"

namespace Corvella::Scripts {

void Tongue::Describe(Type<Tongue>& type) { type.Field("wheel", &Tongue::wheel).Field("pegs", &Tongue::pegs); }

void Tongue::OnUpdate() {
    const long segment = std::lround(wheel->LocalRotation() * static_cast<float>(pegs) / 360);
    if (std::exchange(segment_, segment) == segment) return;
    object().Get<AudioSource>()->Play();
    object().SetLocalRotation(24);
    Animate().Rotate(0, 0.18f).With(Ease::OutBack);
}

}  // namespace Corvella::Scripts
