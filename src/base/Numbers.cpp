/*
 * Converts doubles to whole numbers and text to doubles and back, giving a defined result where a
 * plain cast or a parser would fail. Both integer conversions share one template. `parseNumber`
 * strips blanks and one sign before the unsigned parser picks the hexadecimal or decimal path. A
 * failed parse travels as NaN, which stays NaN when negated.
 */
#include "base/Numbers.h"

#include "base/Strings.h"

#include <array>
#include <charconv>
#include <cmath>

namespace vespry {
namespace {

template <class Whole>
Whole cut(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (!std::isfinite(value))
        return 0;
    // Casting a double that is out of range is undefined, so the ends are handled first. The
    // largest 64-bit integer rounds up to 2^63 as a double, which is why equality must count as
    // too large.
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Whole>(value);
}

template <class Number, class Format>
double parseAll(std::string_view text, Format format) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, number, format);
    // Stopping early is a failure too: "12px" ends at the "p" and gives NaN, as does a number too
    // large for `Number`.
    return result.ec == std::errc() && result.ptr == end ? static_cast<double>(number) : NOT_A_NUMBER;
}

double parseUnsigned(std::string_view text) {
    // from_chars does not accept the prefix itself. "0x1F" passes on "1F" and gives 31; a bare
    // "0x" passes on nothing and gives NaN.
    if (text.starts_with("0x") || text.starts_with("0X"))
        return parseAll<std::uint64_t>(text.substr(2), 16);
    // from_chars would also take a second sign, "inf" and "nan".
    if (text.find_first_of(".0123456789") != 0)
        return NOT_A_NUMBER;
    return parseAll<double>(text, std::chars_format::general);
}

} // namespace

int toInt(double value) {
    return cut<int>(value);
}

std::int64_t toInt64(double value) {
    return cut<std::int64_t>(value);
}

double parseNumber(std::string_view text) {
    text = trim(text);
    if (text.empty())
        return 0;
    if (text.front() == '-')
        return -parseUnsigned(text.substr(1));
    return parseUnsigned(text.front() == '+' ? text.substr(1) : text);
}

std::string numberToText(double value) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also ends here; to_chars would write it as "-0".
    if (value == 0)
        return "0";
    // The smallest double, 5e-324, takes 326 characters and a minus one more, so the conversion
    // cannot run out of room.
    constexpr std::size_t LONGEST_FIXED_DOUBLE = 330;
    std::array<char, LONGEST_FIXED_DOUBLE> buffer;
    const auto result = std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::fixed);
    return {buffer.begin(), result.ptr};
}

int wrapIndex(int value, int divisor) {
    if (divisor <= 0)
        return 0;
    const int remainder = value % divisor;
    // In C++ the remainder takes the sign of the value: -1 % 5 is -1, which becomes 4.
    return remainder < 0 ? remainder + divisor : remainder;
}

} // namespace vespry
