/*
 * Draws one day of the daily bonus from how its number compares with the offered day.
 * UpdateDayCard sets each part anew, so it can be called again with another day.
 */
#include "economy/daily/daily_bonus_card_controller.h"

#include "core/text/localization_service.h"
#include "engine/data/type.h"
#include "engine/motion/animation.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void DailyBonusCardController::Describe(Type<DailyBonusCardController>& type) {
    type.Field("DayNumber", &DailyBonusCardController::DayNumber)
        .Field("ClosedCardObj", &DailyBonusCardController::ClosedCardObj)
        .Field("OpenedCardObj", &DailyBonusCardController::OpenedCardObj)
        .Field("DayNumberText", &DailyBonusCardController::DayNumberText)
        .Field("GiftBoxObjRoot", &DailyBonusCardController::GiftBoxObjRoot)
        .Field("RewardObjRoot", &DailyBonusCardController::RewardObjRoot);
}

void DailyBonusCardController::UpdateDayCard(int today) {
    DayNumberText->SetText(Translate("day") + std::to_string(DayNumber));
    // With `today` at 3, day 2 is open and shows its reward, day 3 is open with its gift box, and
    // day 4 is closed with its gift box.
    ClosedCardObj->SetActive(DayNumber > today);
    OpenedCardObj->SetActive(DayNumber <= today);
    GiftBoxObjRoot->SetActive(DayNumber >= today);
    RewardObjRoot->SetActive(DayNumber < today);

    Stop(pulse_);
    // A stopped pulse may leave the box partly enlarged, so its size is reset before a new pulse
    // starts or the method returns.
    GiftBoxObjRoot->SetLocalScale(1);
    if (DayNumber != today) return;
    pulse_ = Animate(*GiftBoxObjRoot).Scale(1.1f, 0.7f).With(Ease::Linear).Looping(Loop::PingPong);
}

}  // namespace Corvella::Scripts
