#pragma once

#include "base/Value.h"
#include "core/utils/PKTimeUtils.h"

#include <cstdint>
#include <string>
#include <string_view>

/// Numbers and prices as the player reads them, a printf-like formatter, path helpers and packet scrambling.
namespace vespry::PKStringUtils {

using PKTimeUtils::getTimeTextFromMs;

/// The decimal text, prefixed with `pad` (one character) up to `width` characters.
std::string padInt(std::int64_t value, int width, std::string_view pad = "0");

/// Rounded, halves upwards, and grouped: "1,234.5". Swapped separators give "1.234,5". NaN gives "NaN".
std::string numberFormat(double value, int decimals = 2, bool keepZeros = false, bool swapSeparators = false);
/// Two decimals when the price has cents, else none.
std::string priceFormat(double value);

/// `printf` with the values in a list.
std::string printfList(std::string_view format, const ValueList& values);

/// Replaces directives such as "%s", "%02d", "%.2f" and "%(name)s"; the last reads a map given as the first value.
/// The date conversions take milliseconds since 1970.
template <class... Values>
std::string printf(std::string_view format, const Values&... values) {
    ValueList list;
    (list.emplace_back(values), ...);
    return printfList(format, list);
}

/// Whether the ECMAScript regular expression matches somewhere in the text.
bool matches(const std::string& text, const std::string& pattern);

std::string pathGetFilename(std::string_view path, bool withExtension = true);
/// With its dot; empty when there is none.
std::string pathGetExtension(std::string_view path);
/// The whole path when it has no separator.
std::string pathGetDir(std::string_view path);

/// Hides a packet from the casual eye. This is no encryption: applying it twice gives the text back.
std::string simpleStringEncript(std::string_view text);
std::string simpleStringDecript(std::string_view text);

} // namespace vespry::PKStringUtils
