#pragma once

#include <memory>

#include "core/prelude.h"

namespace Corvella::Scripts {

class DailyBonusCardController;

/// Keeps the streak of consecutive days and runs the screen that pays for it.
class DailyBonusManager : public Component {
public:
    static void Describe(Type<DailyBonusManager>& type);
    static inline Ref<DailyBonusManager> Instance;

    bool isEligibleForDailyBonus() const;
    void ShowDailyBonus();
    void CollectButtonPressed();
    /// The days collected in a row so far.
    int GetConsecutiveDayNumber() const;
};

}  // namespace Corvella::Scripts
