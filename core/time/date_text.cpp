/*
 * Converts between moments in UTC and text with the calendar types of the standard library, and
 * writes countdowns as clock text.
 */
#include "core/time/date_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>

namespace Corvella::Scripts {

using namespace std::chrono;

std::string DateText(DateTime time) {
    // Rounds down and not towards zero, so the time of day stays positive for dates before 1970 as
    // well.
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(time - midnight));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

std::optional<DateTime> ParseDate(std::string_view text) {
    unsigned y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char excess = 0;
    // A seventh field is read only if something other than blanks follows the seconds, so a count
    // of exactly 6 means a complete text with nothing behind it.
    const int fields =
        std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u%*1[ T]%2u:%2u:%2u %c", &y, &mo, &d, &h, &mi, &s, &excess);
    const year_month_day date{year(y), month(mo), day(d)};
    if (fields != 6 || date.year() < year(1) || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return sys_days(date) + hours(h) + minutes(mi) + seconds(s);
}

std::string ClockText(float countdown, bool withHours) {
    // Drops the fraction and holds negative values at 0. Without hours the minutes run on past 59:
    // 3600 seconds give `60:00`.
    const int left = std::max(static_cast<int>(countdown), 0);
    return withHours ? fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60)
                     : fmt::format("{:02}:{:02}", left / 60, left % 60);
}

int DayOfMonth(DateTime time) { return unsigned(year_month_day(floor<days>(time)).day()); }

}  // namespace Corvella::Scripts
