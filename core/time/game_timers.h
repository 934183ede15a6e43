/*
 * Numbers the countdowns from 0, so that a kind doubles as an index into
 * `TimerManager::GameTimers`.
 */
#pragma once

namespace Corvella::Scripts {

enum class GAME_TIMERS {
    NONE = -1,
    HEART_INFINITE_TIMER,
    PRIMARY_OFFER_TIMER,
    SECONDARY_OFFER_TIMER,
    EVENT_STEPS_TOP,
    EVENT_TIMER_SLOT_1,
    EVENT_TIMER_SLOT_2,
};

}  // namespace Corvella::Scripts
