#pragma once

#include "core/prelude.h"
#include "core/save/tasks.h"

namespace Corvella::Scripts {

/// The sparkles of a placed decoration, and the star fog of the area preview.
class DecorationParticlesController : public Component {
public:
    static inline Ref<DecorationParticlesController> Instance;
    static void Describe(Type<DecorationParticlesController>& type);

    void SetDecorationParticles(Tasks::TaskID task);
    void SetStarFogFallingParticle(bool on);

    void OnCreate() override;

    Ref<ParticleSystem> CenterParticle, LeftParticle, RightParticle, TopParticle, BottomParticle;
    Ref<ParticleSystem> AppearParticleObj, AppearAngledParticleObj;
    Ref<Object> PreviewStarFogParticleObj;

private:
    Vec2 OriginalPos{};
};

}  // namespace Corvella::Scripts
