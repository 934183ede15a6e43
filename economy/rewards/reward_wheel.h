#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

enum class BoostType;

/// One segment of the bonus wheel.
class RewardWheel : public Component {
public:
    static void Describe(Type<RewardWheel>& type);

    const std::string& GetDescription() const { return description; }

    BoostType type{};  ///< `None` is coins.
    int count = 0;
    std::string description;
    int descriptionLocalizationRefrence = 0;
};

}  // namespace Corvella::Scripts
