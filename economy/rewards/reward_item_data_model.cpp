/*
 * Builds a reward with its default timing and works out how many copies of it will fly.
 */
#include "economy/rewards/reward_item_data_model.h"

#include <algorithm>

namespace Corvella::Scripts {

namespace {

// One copy per unit up to ten: 3 stars fly as 3, 250 coins as 10. Zero or less passes through
// `min` for these currencies, which leaves nothing to fly.
int CopiesFor(CURRENCY_TYPE currency, int value) {
    constexpr int kMostCopies = 10;
    using enum CURRENCY_TYPE;
    return currency == COINS || currency == STARS || currency == TASK_STARS ? std::min(value, kMostCopies) : 1;
}

}  // namespace

RewardItemDataModel::RewardItemDataModel(CURRENCY_TYPE currency, int value, REWARD_TYPE rewardType,
                                         TRANSITION_TYPE transition)
    : RewardType(rewardType),
      Curreny(currency),
      Value(value),
      TravelTime(2),
      GenerationGapDelay(0.03f),
      ItemGenerationCount(CopiesFor(currency, value)),
      Transition(transition) {}

}  // namespace Corvella::Scripts
