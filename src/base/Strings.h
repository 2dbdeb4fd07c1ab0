#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// Without the blanks, tabs and line ends around it.
std::string_view trim(std::string_view text);

/// Keeps empty items, so "" gives one empty item.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& items, std::string_view separator);

/// One pass from left to right: what was put in is not searched again.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string replaceFirst(std::string text, std::string_view from, std::string_view to);

/// For keys and codes: only the letters A to Z change.
std::string toLower(std::string_view text);
std::string toUpper(std::string_view text);
/// For texts that the player reads: the letters of the Latin alphabets as capitals, accented ones too ("ç" to "Ç").
/// A letter without a capital of one character, such as "ß", stays as it is.
std::string toCapitals(std::string_view text);

/// Two lower-case digits a byte.
std::string toHex(std::string_view bytes);

} // namespace vespry
