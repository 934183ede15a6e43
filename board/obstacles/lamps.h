#pragma once

#include "board/obstacles/obstacle.h"

namespace Corvella::Scripts {

/// The table lamp: one hit lights it, and a hit in a later move breaks it.
class Snail : public Obstacle {
public:
    static void Describe(Type<Snail>& type);
    void DestroyItemStart(const Hit& hit) override;

    std::vector<Sprite> Stages;  ///< Unlit, lit.
    int hp = 2;
    Ref<Object> LampOnParticleEffectObj;
};

/// A lamp of a chain. A hit lights it, and the whole chain breaks when its last lamp is lit.
class LightingSeries : public Obstacle {
public:
    /// The values of `LightingStatus`.
    enum Status { kUnlit, kLit, kChainComplete };

    static void Describe(Type<LightingSeries>& type);
    void DestroyItemStart(const Hit& hit) override;

    std::vector<Sprite> LightStages;  ///< Unlit, lit.
};

}  // namespace Corvella::Scripts
