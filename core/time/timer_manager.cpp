/*
 * Finds a countdown by using its kind as a position in the scene's list.
 */
#include "core/time/timer_manager.h"

#include "core/utils/linq_utils.h"
#include "engine/data/type.h"

namespace Corvella::Scripts {

void TimerManager::Describe(Type<TimerManager>& type) { type.Field("GameTimers", &TimerManager::GameTimers); }

Ref<GameTimerUnit> TimerManager::GetTimerUnitRefernce(GAME_TIMERS timer) const {
    // `NONE` is -1 and so falls outside the list, as does a kind past its end; both give an empty
    // reference.
    return LinqUtils::ElementAtOrDefault(GameTimers, static_cast<int>(timer));
}

}  // namespace Corvella::Scripts
