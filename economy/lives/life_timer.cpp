/*
 * Runs the countdown to the next heart by server time, in the map scene. After a start, a resume
 * or a full set of hearts, CheckPassedTime first settles the time since DateOfExit in one go; from
 * then on TimeCount takes off the frame time. Both work on the game manager's RestLifeTimer and
 * add hearts through the HUD's counter. The infinite-heart timer only switches the art here.
 */
#include "economy/lives/life_timer.h"

#include "core/game_manager.h"
#include "core/settings/game_settings.h"
#include "core/text/localization_service.h"
#include "core/time/date_text.h"
#include "core/time/game_timer_unit.h"
#include "core/time/game_timers.h"
#include "core/time/server_time.h"
#include "core/time/timer_manager.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {
namespace {

/// A heart is due when the countdown is down to this, so that the display never rests on zero.
constexpr float kLastSecond = 1;

GUICounter& Hearts() { return *HudController::Instance->Hearts; }
int MissingHearts() { return GameSettings::Load().CapOfLife - GameManager::Instance->GetLife(); }
// Returned by reference, so assigning to it changes the game manager's own value.
float& Countdown() { return GameManager::Instance->RestLifeTimer; }

/// A clock that went backwards, and a date that cannot be read, count as no time.
double SecondsSinceExit() {
    const auto exit = ParseDate(GameManager::DateOfExit);
    return exit && *exit != kMinDate ? std::max(SecondsBetween(*exit, ServerTime::Instance->serverTime), 0.0) : 0;
}

}  // namespace

void LifeTimer::Describe(Type<LifeTimer>& type) {
    type.Field("HeartTimerText", &LifeTimer::HeartTimerText)
        .Field("OriginalTimeShowcaseObjs", &LifeTimer::OriginalTimeShowcaseObjs)
        .Field("InfiniteShowcaseObjs", &LifeTimer::InfiniteShowcaseObjs);
}

void LifeTimer::OnStart() {
    TimerUnitRef = TimerManager::Instance->GetTimerUnitRefernce(GAME_TIMERS::HEART_INFINITE_TIMER);
    TimerUnitRef->OnTimerStart.Subscribe(this, [this](GAME_TIMERS) { ShowInfinite(true); });
    TimerUnitRef->OnTimerEnd.Subscribe(this, [this](GAME_TIMERS) { ShowInfinite(false); });
    // Replaces the field's default of 60 with the configured wait, which CheckPassedTime and
    // ResetTimer rely on.
    TotalTimeForRestLife = static_cast<float>(GameSettings::Load().RestLifeSeconds());
}

void LifeTimer::OnDisable() {
    // The component can be disabled before OnStart has fetched the timer.
    if (!TimerUnitRef) return;
    TimerUnitRef->OnTimerStart.Unsubscribe(this);
    TimerUnitRef->OnTimerEnd.Unsubscribe(this);
}

void LifeTimer::OnUpdate() {
    if (ServerTime::Instance->dateReceived && GameManager::InMapScene()) Regenerate();
    ShowCountdown();
}

// startTimer tells whether the absence has been settled. It falls back to false when the hearts
// are full, so losing one later starts with a fresh countdown.
void LifeTimer::Regenerate() {
    const int missing = MissingHearts();
    if (missing <= 0) {
        startTimer = false;
        Countdown() = 0;
    } else if (!startTimer) {
        startTimer = CheckPassedTime();
    } else {
        TimeCount(Time::Delta());
    }
    // Must come after CheckPassedTime, which measures from the old date. Moving it forward each
    // frame keeps the same seconds from being counted twice.
    GameManager::DateOfExit = ServerTime::Instance->ServerTimeValue();
    // The hearts are saved already: with an older countdown on disk, a crash would earn them again.
    if (MissingHearts() != missing) GameManager::Instance->SaveLifeTimer();
}

// With a wait of 60, a countdown of 1.01 and a tick of 0.02, 0.99 is left: a heart is given and
// the countdown returns to 60.
void LifeTimer::TimeCount(float tick) {
    if (Countdown() <= 0) ResetTimer();
    Countdown() -= tick;
    if (Countdown() > kLastSecond || MissingHearts() <= 0) return;
    Log::Info("TIME COUNT RESET TIMER >>INCRESE HEART COUNT");
    Hearts().IncrementValue(1);
    ResetTimer();
}

void LifeTimer::ResetTimer() { Countdown() = TotalTimeForRestLife; }

bool LifeTimer::CheckPassedTime() {
    const double elapsed = SecondsSinceExit();
    // Enough time for every missing heart, so they are refilled at once. False keeps the ticking
    // off, as there is nothing left to wait for.
    if (elapsed > TotalTimeForRestLife * MissingHearts()) {
        Hearts().RestoreDefault();
        Countdown() = 0;
        return false;
    }
    if (Countdown() <= 0) ResetTimer();
    Countdown() -= static_cast<float>(elapsed);
    // With a wait of 60, 3 hearts missing, 20 on the countdown and 100 seconds away, the countdown
    // drops to -80. One heart lifts it to -20, a second to 40, and the loop ends with 40 seconds
    // to go. The local count caps the hearts given.
    for (int missing = MissingHearts(); missing > 0 && Countdown() <= kLastSecond; --missing) {
        Hearts().IncrementValue(1);
        Countdown() += TotalTimeForRestLife;
    }
    return true;
}

void LifeTimer::ShowCountdown() {
    const bool withHours = GameSettings::Load().TotalTimeForRestLifeHours > 0;
    HeartTimerText->SetText(MissingHearts() <= 0 ? Translate("full") : ClockText(Countdown(), withHours));
}

void LifeTimer::ShowInfinite(bool infinite) {
    for (const Ref<Object>& art : OriginalTimeShowcaseObjs) art->SetActive(!infinite);
    for (const Ref<Object>& art : InfiniteShowcaseObjs) art->SetActive(infinite);
}

}  // namespace Corvella::Scripts
