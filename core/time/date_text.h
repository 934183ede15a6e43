#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace Corvella::Scripts {

/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::microseconds>;

/// Stands for "never".
inline constexpr DateTime kMinDate = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr char kMinDateText[] = "0001-01-01 00:00:00";

/// "2030-01-31 12:00:00", whatever the language.
std::string DateText(DateTime time);
/// Reads that form, also with a T in the middle and blanks around it.
std::optional<DateTime> ParseDate(std::string_view text);

inline double SecondsBetween(DateTime from, DateTime to) { return std::chrono::duration<double>(to - from).count(); }
/// A countdown as "00:29:59", or as "29:59".
std::string ClockText(float countdown, bool withHours);

int DayOfMonth(DateTime time);

}  // namespace Corvella::Scripts
