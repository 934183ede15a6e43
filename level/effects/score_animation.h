#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// A text that drifts away and fades each time it is activated.
class ScoreAnimation : public Component {
public:
    static void Describe(Type<ScoreAnimation>& type);

    void OnEnable() override;

    float time = 1;
    Vec2 animTarget{0, 1};
};

}  // namespace Corvella::Scripts
