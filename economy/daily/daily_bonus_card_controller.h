#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

/// One of the seven days on the daily bonus screen.
class DailyBonusCardController : public Component {
public:
    static void Describe(Type<DailyBonusCardController>& type);

    void UpdateDayCard(int today);

    int DayNumber = 1;
    Ref<Object> ClosedCardObj;
    Ref<Object> OpenedCardObj;
    Ref<Text> DayNumberText;
    Ref<Object> GiftBoxObjRoot;
    Ref<Object> RewardObjRoot;

private:
    Ref<Task> pulse_;
};

}  // namespace Corvella::Scripts
