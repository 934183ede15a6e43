/*
 * Gives other code one place to start and query countdowns by kind. Each call resolves the kind to
 * a unit in the list and passes the work on to it.
 */
#pragma once

#include "core/time/game_timer_unit.h"

namespace Corvella::Scripts {

/// The scene's countdowns, by kind.
class TimerManager : public Component {
public:
    static inline Ref<TimerManager> Instance;

    static void Describe(Type<TimerManager>& type);

    // The kind must have an entry in `GameTimers`: the unit found is used without a check, here
    // and in the two queries below.
    void StartTimer(GAME_TIMERS timer, int minutes, bool isAdditionalTimeToADD) {
        GetTimerUnitRefernce(timer)->StartUnitTimer(minutes, isAdditionalTimeToADD);
    }
    bool isGameTimerRunning(GAME_TIMERS timer) const { return GetTimerUnitRefernce(timer)->isTimerRunning(); }
    std::string GetTimerValue(GAME_TIMERS timer) const { return GetTimerUnitRefernce(timer)->CurrentTimeValue; }
    /// Empty for `NONE`.
    Ref<GameTimerUnit> GetTimerUnitRefernce(GAME_TIMERS timer) const;

    void OnCreate() override { Instance = this; }

    // Must follow the order of `GAME_TIMERS`, starting with `HEART_INFINITE_TIMER` at index 0.
    std::vector<Ref<GameTimerUnit>> GameTimers;
};

}  // namespace Corvella::Scripts
