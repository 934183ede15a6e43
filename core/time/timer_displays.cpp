#include "core/time/timer_displays.h"

#include "core/game_manager.h"
#include "core/time/timer_manager.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void Timer::Describe(Type<Timer>& type) { type.Field("textDest", &Timer::textDest); }

void Timer::OnUpdate() {
    const int left = std::max(static_cast<int>(GameManager::Instance->RestLifeTimer), 0);
    textDest->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left % 3600 / 60, left % 60));
}

void TimerDisplayHandler::Describe(Type<TimerDisplayHandler>& type) {
    type.Field("MyGameTimerType", &TimerDisplayHandler::MyGameTimerType);
}

void TimerDisplayHandler::OnCreate() { TimerTextObj = object().Get<Text>(); }

void TimerDisplayHandler::OnUpdate() {
    const Ref<GameTimerUnit> timer = TimerManager::Instance->GetTimerUnitRefernce(MyGameTimerType);
    if (TimerTextObj && timer && timer->isTimerRunning()) TimerTextObj->SetText(timer->CurrentTimeValue);
}

}  // namespace Corvella::Scripts
