/*
 * Moves one shared object to a decoration's anchor and plays the particles the anchor asks for, or
 * returns it to its place for the star fog. The two uses share the object's position, so the fog
 * cannot rely on where the last decoration left it.
 */
#include "home/decoration/decoration_particles_controller.h"

#include "engine/data/type.h"
#include "engine/draw/particle_system.h"
#include "home/areas/area_loader_manager.h"
#include "home/areas/my_area_controller.h"

namespace Corvella::Scripts {

void DecorationParticlesController::Describe(Type<DecorationParticlesController>& type) {
    type.Field("CenterParticle", &DecorationParticlesController::CenterParticle)
        .Field("LeftParticle", &DecorationParticlesController::LeftParticle)
        .Field("RightParticle", &DecorationParticlesController::RightParticle)
        .Field("TopParticle", &DecorationParticlesController::TopParticle)
        .Field("BottomParticle", &DecorationParticlesController::BottomParticle)
        .Field("AppearParticleObj", &DecorationParticlesController::AppearParticleObj)
        .Field("AppearAngledParticleObj", &DecorationParticlesController::AppearAngledParticleObj)
        .Field("PreviewStarFogParticleObj", &DecorationParticlesController::PreviewStarFogParticleObj);
}

void DecorationParticlesController::OnCreate() {
    Instance = this;
    // Kept as a local position and restored as one, whereas the anchor's position is set in world
    // space.
    OriginalPos = object().LocalPosition();
}

void DecorationParticlesController::SetDecorationParticles(Tasks::TaskID task) {
    const auto* anchor = ShownArea()->GetTaskIconDetails(task);
    // A task without an anchor in the shown area plays nothing and leaves the object where it is.
    if (!anchor) return;
    object().SetPosition(anchor->IconPosition);
    (anchor->DecorationParticleAngles.Angled ? AppearAngledParticleObj : AppearParticleObj)->Play();
    CenterParticle->Play();
    const DecorationParticleLocation& sides = anchor->DecorationParticleLocations;
    if (sides.Left) LeftParticle->Play();
    if (sides.Right) RightParticle->Play();
    if (sides.Top) TopParticle->Play();
    if (sides.Bottom) BottomParticle->Play();
}

void DecorationParticlesController::SetStarFogFallingParticle(bool on) {
    // The place is restored both when the fog is turned on and when it is turned off.
    object().SetLocalPosition(OriginalPos);
    PreviewStarFogParticleObj->SetActive(on);
}

}  // namespace Corvella::Scripts
