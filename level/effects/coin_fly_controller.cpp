/*
 * Flies a coin along a bent path and adds its amount to the level's reward on landing, then
 * destroys it.
 */
#include "level/effects/coin_fly_controller.h"

#include "engine/base/random.h"
#include "engine/motion/animation.h"
#include "level/level_manager.h"

namespace Corvella::Scripts {

void CoinFlyController::FlyCoinToTarget(Vec2 target, int amount) {
    RewardAmount = amount;
    RandomStream& chance = Random::Effects();
    const Vec2 start = object().Position();
    const Vec2 bend{-1.4f, chance.Range(start.y, target.y)};
    Animate().MoveAlong({start, bend, target}, chance.Range(0.8f, 1.f)).With(Ease::Linear).Then([this] {
        // An inactive coin pays nothing; the destroy below runs either way.
        if (object().IsActive()) LevelManager::Instance->AddCoinFlyRewardCoins(RewardAmount);
        object().Destroy();
    });
}

}  // namespace Corvella::Scripts
