/*
 * Registers the prize, count and texts of a wheel segment under their field names, and does
 * nothing else.
 */
#include "economy/rewards/reward_wheel.h"

#include "core/settings/boost_settings.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void RewardWheel::Describe(Type<RewardWheel>& type) {
    type.Field("type", &RewardWheel::type)
        .Field("count", &RewardWheel::count)
        .Field("description", &RewardWheel::description)
        .Field("descriptionLocalizationRefrence", &RewardWheel::descriptionLocalizationRefrence);
}

}  // namespace Corvella::Scripts
