#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// The first three are chosen before a level, the next four are used inside one.
enum class BoostType { Rocket, Bomb, Pinwheel, Hammer, Torpedo, Pot, Random, None };

struct BoostParameters {
    static void Describe(Type<BoostParameters>& type);

    BoostType boostType = BoostType::Rocket;
    int cost = 10;
    int purchasingAmount = 10;
    int startCount = 3;
    int countItems = 3;  ///< Bonus pieces that one pre-level booster puts on the board.
    int openLevel = 1;
    std::string description;
};

struct BoostSettings {
    static void Describe(Type<BoostSettings>& type);
    static const BoostSettings& Load();

    /// The first row of that kind. Throws when there is none.
    const BoostParameters& Of(BoostType type) const;

    std::vector<BoostParameters> boosts;
};

}  // namespace Corvella::Scripts
