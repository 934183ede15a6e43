/*
 * Runs one countdown whose end is kept in the player's record, where `kMinDate` means that it is
 * not running. `ConfigureTimer` works out the seconds left from the server time, and `OnUpdate`
 * counts them down by frame time in between. The start of the component, a newly received date and
 * a return of focus each work them out again. Whichever path finds that the time is up goes
 * through `GameUnitTimerEnd`.
 */
#include "core/time/game_timer_unit.h"

#include "core/save/player_progress_data.h"
#include "core/text/localization_service.h"
#include "core/time/server_time.h"
#include "engine/base/time.h"
#include "engine/data/type.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {

void GameTimerUnit::Describe(Type<GameTimerUnit>& type) {
    type.Field("MyGameTimerType", &GameTimerUnit::MyGameTimerType)
        .Field("TimerText", &GameTimerUnit::TimerText)
        .Operation("RefreshTimerUnit", &GameTimerUnit::RefreshTimerUnit)
        .Operation("EndTimerForcefully", &GameTimerUnit::EndTimerForcefully)
        .Operation("PrintCurrentTimerValue", &GameTimerUnit::PrintCurrentTimerValue);
}

std::string GameTimerUnit::FormatRemaining(double seconds) {
    constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
    const auto whole = static_cast<std::int64_t>(seconds);
    // Above a day the count is rounded up: 90000 seconds, or 25 hours, show as 2 days. Exactly
    // 86400 seconds still go to the hours, as 24 and 00.
    if (seconds > kDay) return FillPlaces(Translate("timer_days"), {std::to_string(whole / kDay + 1)});
    const auto inUnits = [](std::string_view key, std::int64_t large, std::int64_t small) {
        return FillPlaces(Translate(key), {fmt::format("{:02}", large), fmt::format("{:02}", small)});
    };
    // 5400 seconds give 01 and 30 in hours and minutes; below an hour, 1799.5 seconds give 29 and
    // 59 in minutes and seconds.
    if (seconds >= kHour) return inUnits("timer_hours", whole / kHour, whole % kHour / kMinute);
    return inUnits("timer_minutes", whole / kMinute, whole % kMinute);
}

bool GameTimerUnit::isTimerRunning() const {
    return PlayerProgressData::Instance && Record().GetExpiryTime(MyGameTimerType) > kMinDate;
}

void GameTimerUnit::StartUnitTimer(int minutes, bool isAdditionalTimeToADD) {
    if (!isTimerRunning()) {
        OnTimerStart(MyGameTimerType);
        // The expiry starts at the present moment, so that the extension below counts from now.
        Record().SetExpiryTime(MyGameTimerType, ServerTime::Instance->serverTime);
    } else if (!isAdditionalTimeToADD) {
        // A running timer is extended only on request: adding 30 minutes with 10 left makes 40,
        // and otherwise the call changes nothing.
        return;
    }
    ExtendExpiryTime(minutes);
}

void GameTimerUnit::ExtendExpiryTime(int minutes) {
    Record().SetExpiryTime(MyGameTimerType, Record().GetExpiryTime(MyGameTimerType) + std::chrono::minutes(minutes));
    ConfigureTimer();
}

void GameTimerUnit::ConfigureTimer() {
    const DateTime expiry = Record().GetExpiryTime(MyGameTimerType);
    TimerClockCountDown = SecondsBetween(ServerTime::Instance->serverTime, expiry);
    // Catches a timer that ran out while nothing was counting it down, such as between two
    // sessions.
    if (TimerClockCountDown <= 0) GameUnitTimerEnd();
}

void GameTimerUnit::RefreshTimerUnit() {
    if (isTimerRunning()) ConfigureTimer();
}

void GameTimerUnit::GameUnitTimerEnd() {
    // Comes before the expiry is cleared, so `isTimerRunning` is still true during this call.
    OnTimerEnd(MyGameTimerType);
    Record().SetExpiryTime(MyGameTimerType, kMinDate);
    TimerClockCountDown = 0;
    SetTimerText("");
    // Has to follow `SetTimerText`, which blanks this field too; the text component itself stays
    // empty.
    TimeReadOnlyShowText = " -- : - -";
}

void GameTimerUnit::PrintCurrentTimerValue() const {
    Log::Info("CURRENT TIME OF {} is : {}", NameOf(MyGameTimerType), CurrentTimeValue);
}

void GameTimerUnit::SetTimerText(const std::string& text) {
    CurrentTimeValue = TimeReadOnlyShowText = text;
    if (TimerText) TimerText->SetText(text);
}

void GameTimerUnit::OnStart() {
    ServerTime::OnDateReceived.Subscribe(this, &GameTimerUnit::RefreshTimerUnit);
    RefreshTimerUnit();
}

void GameTimerUnit::OnFocus(bool focused) {
    if (focused) RefreshTimerUnit();
}

void GameTimerUnit::OnUpdate() {
    // Zero means idle, so the end is handled once, in the frame that crosses it, and not again in
    // later frames.
    if (TimerClockCountDown <= 0) return;
    TimerClockCountDown -= Time::Delta();
    if (TimerClockCountDown <= 0) return GameUnitTimerEnd();
    SetTimerText(FormatRemaining(TimerClockCountDown));
}

}  // namespace Corvella::Scripts
