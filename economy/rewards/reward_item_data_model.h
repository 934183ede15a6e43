#pragma once

#include <memory>

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The boosters stand in the order of `BoostType`.
enum class CURRENCY_TYPE {
    HEARTS,
    COINS,
    STARS,
    B_ROCKET,
    B_BOMB,
    B_PINWHEEL,
    B_HAMMER,
    B_TORPEDO,
    B_POT,
    B_RANDOM,
    TASK_STARS,
    MATCH_LAST_COIN,
};
enum class REWARD_TYPE { NORMAL, GIFTBOX };
enum class TRANSITION_TYPE { STRAIGHT, RANDOM };
enum class GIFTBOX_TYPE { BOX_STAGE1, BOX_STAGE2, BOX_STAGE3 };

/// One reward to fly and to credit. Positions are in the world.
struct RewardItemDataModel {
    RewardItemDataModel() = default;
    RewardItemDataModel(CURRENCY_TYPE currency, int value, REWARD_TYPE rewardType = REWARD_TYPE::NORMAL,
                        TRANSITION_TYPE transition = TRANSITION_TYPE::STRAIGHT);

    bool IsBooster() const { return Curreny >= CURRENCY_TYPE::B_ROCKET && Curreny <= CURRENCY_TYPE::B_RANDOM; }

    REWARD_TYPE RewardType = REWARD_TYPE::NORMAL;
    CURRENCY_TYPE Curreny = CURRENCY_TYPE::HEARTS;
    int Value = 0;
    Vec2 SourcePos{};
    Vec2 MiddleTargetPos{};  ///< The slot above a gift box.
    Vec2 TargetPos{};
    bool isSpecificSource = false;
    bool isSpecificTarget = false;
    bool isPendingWin = false;  ///< The record holds it already, in fields of its own.
    float TravelTime = 0;
    float GenerationGapDelay = 0;
    int ItemGenerationCount = 0;
    TRANSITION_TYPE Transition = TRANSITION_TYPE::STRAIGHT;
};

using RewardList = std::vector<RewardItemDataModel>;
/// A reward on its way to the player, shared by its flying copies.
using PromisedReward = std::shared_ptr<RewardItemDataModel>;

}  // namespace Corvella::Scripts
