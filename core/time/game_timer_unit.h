#pragma once

#include "core/prelude.h"
#include "core/time/game_timers.h"

namespace Corvella::Scripts {

/// A countdown against the game's clock. Its expiry is saved, so it runs on while the game is closed.
class GameTimerUnit : public Component {
public:
    static void Describe(Type<GameTimerUnit>& type);
    /// "2 days", "02h 00m" or "00m 59s".
    static std::string FormatRemaining(double seconds);

    bool isTimerRunning() const;
    /// A running timer is extended with `isAdditionalTimeToADD`, and otherwise left alone.
    void StartUnitTimer(int minutes, bool isAdditionalTimeToADD);
    void ConfigureTimer();
    void RefreshTimerUnit();
    void EndTimerForcefully() { GameUnitTimerEnd(); }
    void GameUnitTimerEnd();
    const std::string& GetCurrentTimerValue() const { return CurrentTimeValue; }
    void PrintCurrentTimerValue() const;
    void SetTimerText(const std::string& text);

    void OnStart() override;
    void OnFocus(bool focused) override;
    void OnUpdate() override;

    GAME_TIMERS MyGameTimerType = GAME_TIMERS::NONE;
    Ref<Text> TimerText;
    Event<GAME_TIMERS> OnTimerStart;
    Event<GAME_TIMERS> OnTimerEnd;
    std::string TimeReadOnlyShowText;
    std::string CurrentTimeValue;

private:
    void ExtendExpiryTime(int minutes);

    double TimerClockCountDown = 0;
};

}  // namespace Corvella::Scripts
