/*
 * Converts milliseconds to other units, calendar dates and duration texts, and compares moments
 * with the present. The present comes from the clock of the current `Runtime`, through
 * `currentTimeMillis`. Moments and durations are passed as doubles in milliseconds and become
 * whole numbers only at the end of a conversion.
 */
#include "core/utils/PKTimeUtils.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "platform/Runtime.h"

#include <array>
#include <cmath>
#include <fmt/core.h>
#include <vector>

namespace vespry::PKTimeUtils {
namespace {

// Indexed by `Unit`, so the entries must keep the order of the enum.
constexpr std::array<double, UNIT_YEARS + 1> UNIT_LENGTHS_MS = {1,         SECOND_TO_MS, MIN_TO_MS,    HOUR_TO_MS,
                                                                DAY_TO_MS, daysToMs(30), daysToMs(365)};

struct DurationPart {
    int amount;
    UnitWord word;
    bool considered;

    // Needs a word: the optional is dereferenced unchecked, so callers skip parts without one.
    std::string text() const { return fmt::format("{} {}", amount, *word); }
};

std::int64_t roundToSeconds(double ms) {
    // Halves go up: 1500 ms gives 2.
    return toInt64(std::floor(ms / SECOND_TO_MS + 0.5));
}

} // namespace

double currentTimeMillis() {
    return static_cast<double>(Runtime::current().clock().wallMs());
}

int msToHour(double ms) {
    return toInt(ms / HOUR_TO_MS);
}

int msToDays(double ms) {
    return toInt(ms / DAY_TO_MS);
}

double msToUnit(double ms, int unit) {
    // The range is checked before the cast, so a negative unit never becomes an index.
    return unit < UNIT_MILLISECONDS || unit > UNIT_YEARS ? -1 : ms / UNIT_LENGTHS_MS[static_cast<std::size_t>(unit)];
}

Unit getBestTimeUnit(double ms, bool days, bool hours, bool minutes, bool seconds) {
    // A unit that is not allowed passes the duration on to a larger one: 30 seconds without
    // `seconds` gives minutes.
    if (seconds && ms < MIN_TO_MS)
        return UNIT_SECONDS;
    if (minutes && ms < HOUR_TO_MS)
        return UNIT_MINUTES;
    if (hours && ms < DAY_TO_MS)
        return UNIT_HOURS;
    return days ? UNIT_DAYS : UNIT_MILLISECONDS;
}

double getDateInMs(std::string_view text) {
    const std::vector<std::string> fields = split(text, ":");
    // Missing fields read as 0, so "5:3:2020" is the start of 5 March 2020.
    const auto field = [&](std::size_t index) { return index < fields.size() ? toInt(parseNumber(fields[index])) : 0; };
    const CalendarDate date{.year = field(2), .month = field(1), .day = field(0), .hour = field(3), .minute = field(4)};
    return static_cast<double>(date.toWallMs());
}

CalendarDate dateFromMs(double ms) {
    return CalendarDate::fromWallMs(toInt64(ms));
}

bool getIsExpiredByMs(double ms) {
    // The moment itself already counts as expired.
    return ms <= currentTimeMillis();
}

bool getIsExpiredByDate(const CalendarDate& date) {
    return getIsExpiredByMs(static_cast<double>(date.toWallMs()));
}

std::int64_t getUnixTime() {
    return roundToSeconds(currentTimeMillis());
}

std::int64_t getUnixTime(const CalendarDate& date) {
    return roundToSeconds(static_cast<double>(date.toWallMs()));
}

std::string getTimeTextFromMs(double ms, UnitWord dayWord, UnitWord hourWord, UnitWord minuteWord, UnitWord secondWord,
                              bool showZeros, bool zerosAfterFirst) {
    const double duration = std::abs(ms);
    const int days = msToDays(duration);
    // Each smaller unit is taken from the remainder of the larger one: 100,000,000 ms are 1 day
    // and, from the remaining 13,600,000 ms, 3 hours.
    const int hours = msToHour(std::fmod(duration, DAY_TO_MS));
    const std::array<DurationPart, 4> parts = {{
        {days, dayWord, true},
        {hours, hourWord, true},
        {toInt(msToMin(std::fmod(duration, HOUR_TO_MS))), minuteWord, days == 0},
        {static_cast<int>(roundToSeconds(std::fmod(duration, MIN_TO_MS))), secondWord, days == 0 && hours == 0},
    }};

    std::vector<std::string> written;
    const DurationPart* smallest = nullptr;
    for (const DurationPart& part : parts) {
        if (!part.word)
            continue;
        // Remembers the last unit with a word, even one that is not considered, so that the text
        // is not empty when nothing gets written: 0 ms without zeros gives "0 s".
        smallest = &part;
        if (part.considered && (part.amount > 0 || showZeros || (zerosAfterFirst && !written.empty())))
            written.push_back(part.text());
    }
    return written.empty() && smallest ? smallest->text() : join(written, " ");
}

} // namespace vespry::PKTimeUtils
