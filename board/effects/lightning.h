#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// A bolt that flickers between two points for a second.
class Lightning : public Component {
public:
    static void Describe(Type<Lightning>& type);

    void SetLight(Vec2 from, Vec2 to);
    void StartLight();
    void Kill() { object().Destroy(); }

    Vec2 pos1{}, pos2{};
    bool perlin = true;  ///< Whether it jitters.

private:
    Routine Flicker();
};

}  // namespace Corvella::Scripts
