/*
 * Cuts entries at ":" and "," and reads numbers from the pieces, keeping no state. A malformed
 * entry gives an empty list and a missing number NaN, so callers have to allow for both.
 */
#include "slots/tutorial/TutorialEntry.h"

#include "base/Numbers.h"

#include <algorithm>
#include <cmath>

namespace vespry {

namespace {

// Empty pieces are kept: "3,,5" gives "3", "" and "5", and an empty text gives one empty piece, so
// the result always has a first part.
std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

} // namespace

std::string TutorialEntry::nameOf(std::string_view entry) {
    // Without a ":" find gives npos, and substr then takes the whole entry.
    return std::string(entry.substr(0, entry.find(':')));
}

std::vector<std::string> TutorialEntry::actionParameters(std::string_view entry) {
    const auto parts = split(entry, ':');
    // "a:b:c" makes three parts and so has no parameters.
    if (parts.size() != 2 || parts[1].empty())
        return {};
    return split(parts[1], ',');
}

std::vector<std::string> TutorialEntry::conditionParameters(std::string_view entry) {
    const auto parts = split(entry, ':');
    if (parts.size() != 2)
        return {};
    return split(parts[1], ',');
}

double TutorialEntry::number(const std::vector<std::string>& parameters, std::size_t index) {
    return index < parameters.size() ? parseNumber(parameters[index]) : NOT_A_NUMBER;
}

int TutorialEntry::integer(const std::vector<std::string>& parameters, std::size_t index) {
    return toInt(number(parameters, index));
}

bool TutorialEntry::isPrintedNumber(std::string_view text) {
    // The reader forgives blanks and a plus sign, which printing never writes.
    const double value = parseNumber(text);
    // The value must print back as the same text: "2.50" reads as 2.5, prints "2.5" and fails.
    return !text.empty() && std::isfinite(value) && numberToText(value) == text;
}

bool TutorialEntry::isPrintedInteger(std::string_view text) {
    const double value = parseNumber(text);
    // "2.5" is cut to 2, prints "2" and fails.
    return !text.empty() && std::isfinite(value) && numberToText(std::trunc(value)) == text;
}

} // namespace vespry
