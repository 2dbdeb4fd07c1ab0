/*
 * Converts between wall-clock milliseconds and local calendar fields through the C library, and
 * writes dates in the style of a language. The time zone rules are those of the machine, so the
 * same milliseconds can give different fields elsewhere.
 */
#include "platform/time/CalendarDate.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <fmt/core.h>

namespace vespry {

namespace {

constexpr int TM_FIRST_YEAR = 1900;
constexpr std::int64_t MS_PER_SECOND = 1000;

struct ShortDateStyle {
    std::string_view language;
    /// Of year, month and day.
    std::string_view pattern;
};

// A table, because the C library only knows the locales that happen to be installed.
constexpr std::string_view DAY_FIRST = "{2:02}/{1:02}/{0}";
constexpr std::string_view DAY_FIRST_DOTTED = "{2:02}.{1:02}.{0}";
constexpr std::string_view ISO = "{0}-{1:02}-{2:02}";
// The numbers in a pattern pick year, month and day by position, so 15 May 2024 becomes 5/15/2024
// for "en" and 15.05.2024 for "de".
constexpr std::array<ShortDateStyle, 11> SHORT_DATE_STYLES{{
    {"en", "{1}/{2}/{0}"},
    {"es", DAY_FIRST},
    {"fr", DAY_FIRST},
    {"it", DAY_FIRST},
    {"pt", DAY_FIRST},
    {"de", DAY_FIRST_DOTTED},
    {"pl", DAY_FIRST_DOTTED},
    {"ru", DAY_FIRST_DOTTED},
    {"tr", DAY_FIRST_DOTTED},
    {"nl", "{2:02}-{1:02}-{0}"},
    {"ja", "{0}/{1:02}/{2:02}"},
}};

} // namespace

CalendarDate CalendarDate::fromWallMs(std::int64_t wallMs) {
    // Rounds down, also before 1970: -1 ms belongs to second -1, where plain division would give
    // 0.
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(std::chrono::milliseconds(wallMs)).count();
    std::tm local{};
    if (!localtime_r(&seconds, &local))
        return {};
    // `std::tm` counts years from 1900 and months from 0.
    return {local.tm_year + TM_FIRST_YEAR, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::int64_t CalendarDate::toWallMs() const {
    std::tm local{};
    local.tm_year = year - TM_FIRST_YEAR;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    // Lets `mktime` work out whether summer time applies on that date; 0 would shift summer dates
    // by the difference.
    local.tm_isdst = -1;
    return std::mktime(&local) * MS_PER_SECOND;
}

std::string CalendarDate::toShortText(std::string_view language) const {
    // Cuts "pt-BR" or "pt_BR" to "pt"; a code without a region stays whole. The match is
    // case-sensitive, and an unlisted language gets the ISO form, 2024-05-15.
    const std::string_view code = language.substr(0, language.find_first_of("-_"));
    const auto style = std::ranges::find(SHORT_DATE_STYLES, code, &ShortDateStyle::language);
    return fmt::format(fmt::runtime(style == SHORT_DATE_STYLES.end() ? ISO : style->pattern), year, month, day);
}

} // namespace vespry
