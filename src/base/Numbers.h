#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace vespry {

inline constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();

/// Cuts towards zero. What is not finite gives 0; what is out of range gives the nearest end of the range.
int toInt(double value);
std::int64_t toInt64(double value);

/// Reads the whole text, blanks around it aside, as a decimal or "0x" number, whatever the locale.
/// An empty text gives 0 and anything else NaN.
double parseNumber(std::string_view text);

/// The shortest decimal text that reads back as `value`, without exponent: "20", "0.05", "NaN", "Infinity".
std::string numberToText(double value);

/// The remainder in [0, divisor), also of a negative value; 0 when the divisor is not positive.
int wrapIndex(int value, int divisor);

} // namespace vespry
