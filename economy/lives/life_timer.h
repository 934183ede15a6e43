#pragma once

#include "core/prelude.h"

namespace Corvella::Scripts {

class GameTimerUnit;

/// Gives hearts back over time, and shows the wait for the next one. The countdown itself is the game manager's,
/// whose `DateOfExit` is the moment up to which it has been applied.
class LifeTimer : public Component {
public:
    static void Describe(Type<LifeTimer>& type);

    void TimeCount(float tick);
    void ResetTimer();
    /// Applies the time since `DateOfExit`. True when the countdown should go on.
    bool CheckPassedTime();

    void OnStart() override;
    void OnEnable() override { startTimer = false; }
    void OnUpdate() override;
    void OnDisable() override;
    void OnPause(bool /*paused*/) override { startTimer = false; }

    Ref<Text> HeartTimerText;
    float TotalTimeForRestLife = 60;
    bool startTimer = false;
    std::vector<Ref<Object>> OriginalTimeShowcaseObjs;
    std::vector<Ref<Object>> InfiniteShowcaseObjs;

private:
    void Regenerate();
    void ShowCountdown();
    void ShowInfinite(bool infinite);

    Ref<GameTimerUnit> TimerUnitRef;
};

}  // namespace Corvella::Scripts
