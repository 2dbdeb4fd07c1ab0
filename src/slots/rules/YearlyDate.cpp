/*
 * Turns a day and month into a moment in a particular year.
 */
#include "slots/rules/YearlyDate.h"

#include "base/Numbers.h"
#include "base/Strings.h"
#include "platform/time/CalendarDate.h"

#include <string>
#include <vector>

namespace vespry {

YearlyDate YearlyDate::parse(std::string_view text) {
    std::vector<std::string> parts = split(text, "/");
    // Guarantees two parts, so text without a slash can be indexed, and drops extras: "31/10/2013"
    // gives day 31, month 10.
    parts.resize(2);
    return {toInt(parseNumber(parts[0])), toInt(parseNumber(parts[1]))};
}

double YearlyDate::inYearOf(double date, int yearsLater) const {
    const int year = CalendarDate::fromWallMs(toInt64(date)).year + yearsLater;
    return static_cast<double>(CalendarDate{year, month, day}.toWallMs());
}

} // namespace vespry
