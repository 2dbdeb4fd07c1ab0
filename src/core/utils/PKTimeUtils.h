#pragma once

#include "platform/time/CalendarDate.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The device's clock, conversions between units of time, and durations in words.
namespace vespry::PKTimeUtils {

inline constexpr double SECOND_TO_MS = 1000;
inline constexpr double MIN_TO_MS = 60 * SECOND_TO_MS;
inline constexpr double HOUR_TO_MS = 60 * MIN_TO_MS;
inline constexpr double DAY_TO_MS = 24 * HOUR_TO_MS;

enum Unit : int { UNIT_MILLISECONDS, UNIT_SECONDS, UNIT_MINUTES, UNIT_HOURS, UNIT_DAYS, UNIT_MONTHS, UNIT_YEARS };

/// The word for a unit in a duration text. A unit without a word is left out.
using UnitWord = std::optional<std::string_view>;

/// Milliseconds since 1970.
double currentTimeMillis();

constexpr double secondToMs(double seconds) {
    return seconds * SECOND_TO_MS;
}
constexpr double minToMs(double minutes) {
    return minutes * MIN_TO_MS;
}
constexpr double hourToMs(double hours) {
    return hours * HOUR_TO_MS;
}
constexpr double daysToMs(double days) {
    return days * DAY_TO_MS;
}
constexpr double msToMin(double ms) {
    return ms / MIN_TO_MS;
}
/// Whole hours and days.
int msToHour(double ms);
int msToDays(double ms);
/// A month has 30 days and a year 365. An unknown unit gives -1.
double msToUnit(double ms, int unit);
/// The smallest allowed unit in which the duration stays below one of the next unit.
Unit getBestTimeUnit(double ms, bool days = true, bool hours = true, bool minutes = true, bool seconds = true);

/// Reads the local time "day:month:year" or "day:month:year:hour:minute".
double getDateInMs(std::string_view text);
CalendarDate dateFromMs(double ms);
bool getIsExpiredByMs(double ms);
bool getIsExpiredByDate(const CalendarDate& date);
/// Seconds since 1970.
std::int64_t getUnixTime();
std::int64_t getUnixTime(const CalendarDate& date);

/// "1 d 4 h" or "3 m 20 s": minutes show only below a day and seconds only below an hour. Without `showZeros` units
/// of 0 are left out, but with `zerosAfterFirst` not those behind a unit that has been written.
std::string getTimeTextFromMs(double ms, UnitWord dayWord = {}, UnitWord hourWord = {}, UnitWord minuteWord = {},
                              UnitWord secondWord = {}, bool showZeros = true, bool zerosAfterFirst = true);

} // namespace vespry::PKTimeUtils
