#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vespry {

/// A date and time of day in the machine's time zone.
struct CalendarDate {
    int year = 1970;
    int month = 1; ///< 1 to 12.
    int day = 1;   ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;

    static CalendarDate fromWallMs(std::int64_t wallMs);
    /// Fields out of range carry over: 32 January is 1 February.
    std::int64_t toWallMs() const;
    /// The date alone, in digits, as speakers of the language ("de", "pt-BR") write it.
    std::string toShortText(std::string_view language) const;

    bool operator==(const CalendarDate&) const = default;
};

} // namespace vespry
