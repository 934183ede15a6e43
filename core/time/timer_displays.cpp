/*
 * Copies time values into on-screen text once a frame. One component formats the remaining life
 * time held by `GameManager`, while the other looks up a countdown by kind through `TimerManager`
 * and shows the text that countdown has already prepared.
 */
#include "core/time/timer_displays.h"

#include "core/game_manager.h"
#include "core/time/date_text.h"
#include "core/time/timer_manager.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void Timer::Describe(Type<Timer>& type) { type.Field("textDest", &Timer::textDest); }

void Timer::OnUpdate() { textDest->SetText(ClockText(GameManager::Instance->RestLifeTimer, true)); }

void TimerDisplayHandler::Describe(Type<TimerDisplayHandler>& type) {
    type.Field("MyGameTimerType", &TimerDisplayHandler::MyGameTimerType);
}

void TimerDisplayHandler::OnCreate() { TimerTextObj = object().Get<Text>(); }

void TimerDisplayHandler::OnUpdate() {
    // Looked up anew each frame, and empty for `NONE`. When the countdown is not running the text
    // is left as it was, so the last value stays visible.
    const Ref<GameTimerUnit> timer = TimerManager::Instance->GetTimerUnitRefernce(MyGameTimerType);
    if (TimerTextObj && timer && timer->isTimerRunning()) TimerTextObj->SetText(timer->CurrentTimeValue);
}

}  // namespace Corvella::Scripts
