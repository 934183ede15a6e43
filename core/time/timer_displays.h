#pragma once

#include "core/prelude.h"
#include "core/time/game_timers.h"

namespace Corvella::Scripts {

/// Shows the time until the next heart.
class Timer : public Component {
public:
    static void Describe(Type<Timer>& type);
    void OnUpdate() override;

    Ref<Text> textDest;
};

/// Shows a running countdown in its object's text.
class TimerDisplayHandler : public Component {
public:
    static void Describe(Type<TimerDisplayHandler>& type);
    void OnCreate() override;
    void OnUpdate() override;

    GAME_TIMERS MyGameTimerType = GAME_TIMERS::NONE;

private:
    Ref<Text> TimerTextObj;
};

}  // namespace Corvella::Scripts
