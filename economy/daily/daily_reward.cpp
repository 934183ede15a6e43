/*
 * Marks a row of coin cards as passed, current or ahead from the day stored in the preferences,
 * and pays the current one. Opening the popup waits for the server date when it has not arrived
 * yet, since LastCollectedDay compares it with the stored date. MarkDays turns the result into
 * currentDay, which Ok then uses to save progress and pay, so marking must come first.
 */
#include "economy/daily/daily_reward.h"

#include <chrono>

#include "core/preferences.h"
#include "core/save/player_progress_data.h"
#include "core/text/localization_service.h"
#include "core/time/date_text.h"
#include "core/time/server_time.h"
#include "economy/counters/gui_counter.h"
#include "economy/hud/hud_controller.h"
#include "engine/data/type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Corvella::Scripts {
namespace {

constexpr char kLatestDayKey[] = "LatestDay";

// Counts from Sunday as 0 to Saturday as 6; the time of day is floored away first, because a
// weekday is built from whole days.
unsigned WeekdayOf(DateTime date) {
    return std::chrono::weekday(std::chrono::floor<std::chrono::days>(date)).c_encoding();
}

}  // namespace

void DayReward::Describe(Type<DayReward>& type) {
    type.Field("check", &DayReward::check)
        .Field("image", &DayReward::image)
        .Field("CurrentDay", &DayReward::CurrentDay)
        .Field("AheadDay", &DayReward::AheadDay)
        .Field("PassedDay", &DayReward::PassedDay)
        .Field("count", &DayReward::count)
        .Field("textday", &DayReward::textday)
        .Field("colorCurrent", &DayReward::colorCurrent)
        .Field("colorPassed", &DayReward::colorPassed)
        .Field("colorAhead", &DayReward::colorAhead)
        .Field("day", &DayReward::day);
}

// A passed card stays passed even when current is set too.
void DayReward::Mark(bool passed, bool current) {
    image->sprite = passed ? PassedDay : current ? CurrentDay : AheadDay;
    textday->color = passed ? colorPassed : current ? colorCurrent : colorAhead;
    textday->SetText(Translate("day") + std::to_string(day));
    check->SetActive(passed);
}

// The card's label is the amount paid: "250" pays 250, and a text without a leading number makes
// std::stoi throw.
int DayReward::Coins() const { return std::stoi(count->GetText()); }

void DailyReward::Describe(Type<DailyReward>& type) {
    type.Extends<Popup>()
        .Field("days", &DailyReward::days)
        .Field("description", &DailyReward::description)
        .Operation("Ok", &DailyReward::Ok);
}

void DailyReward::OnEnable() {
    if (ServerTime::Instance->dateReceived) return MarkDays();
    ServerTime::OnDateReceived.Subscribe(this, &DailyReward::MarkDays);
}

void DailyReward::OnDisable() { ServerTime::OnDateReceived.Unsubscribe(this); }

// Gives the zero-based card collected last, or -1 to begin at the first card. With seven cards a
// stored 6 gives -1, so MarkDays moves on to card 0.
int DailyReward::LastCollectedDay() const {
    const DateTime now = ServerTime::Instance->serverTime;
    const DateTime collected = ParseDate(Prefs().GetString(Pref::kDateReward)).value_or(now);
    const int last = Prefs().GetInt(kLatestDayKey, -1);
    const bool startsOver = (WeekdayOf(now) + 1) % 7 < WeekdayOf(collected) || last >= std::ssize(days) - 1;
    return startsOver ? -1 : last;
}

void DailyReward::MarkDays() {
    currentDay = LastCollectedDay() + 1;
    for (int i = 0; i < std::ssize(days); ++i) days[i]->Mark(i < currentDay, i == currentDay);
    description->SetText(FillPlaces(Translate("yougotncoins"), {days.at(currentDay)->count->GetText()}));
}

void DailyReward::Ok() {
    PlayerProgressData::InOneWrite([this] {
        Prefs().SetInt(kLatestDayKey, currentDay);
        Prefs().SetString(Pref::kDateReward, ServerTime::Instance->ServerTimeValue());
        HudController::Instance->Coins->IncrementValue(days.at(currentDay)->Coins());
    });
    Hide();
}

}  // namespace Corvella::Scripts
