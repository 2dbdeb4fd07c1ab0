#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vespry::baker {

std::string_view trimmed(std::string_view text);

/// The trimmed, non-empty pieces of `text` between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\r\n");

/// Throws std::invalid_argument unless the whole text is a number.
double toNumber(std::string_view text);

/// Numbers separated by blanks or commas.
std::vector<double> toNumbers(std::string_view text);

/// The same, and throws std::invalid_argument unless there are exactly `count`.
std::vector<double> toNumbers(std::string_view text, size_t count);

/// One number that stands for both, or two.
std::pair<double, double> toPair(std::string_view text);

std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// Throws std::invalid_argument on bytes that are not UTF-8.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(char32_t letter);

} // namespace vespry::baker
