#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// Carries a spare move's worth from a bonus piece to the reward counter.
class CoinFlyController : public Component {
public:
    void FlyCoinToTarget(Vec2 target, int amount);

    int RewardAmount = 0;
};

}  // namespace Corvella::Scripts
