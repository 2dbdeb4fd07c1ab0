#pragma once

#include <string_view>

namespace vespry {

/// A day that comes every year, written "31/10" in the rules. It begins at midnight, local time.
struct YearlyDate {
    int day = 1;
    int month = 1;

    static YearlyDate parse(std::string_view text);

    /// Its start in the year of `date`, or that many years later. Times are milliseconds since 1970.
    double inYearOf(double date, int yearsLater = 0) const;
};

} // namespace vespry
