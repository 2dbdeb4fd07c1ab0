#include "base/Strings.h"

#include <fmt/format.h>

namespace vespry {
namespace {

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        if (letter >= fromA && letter <= fromA + ('z' - 'a'))
            letter = static_cast<char>(letter - fromA + toA);
    }
    return shifted;
}

} // namespace

std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> items;
    while (!separator.empty()) {
        const auto end = text.find(separator);
        if (end == std::string_view::npos)
            break;
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    items.emplace_back(text);
    return items;
}

std::string join(const std::vector<std::string>& items, std::string_view separator) {
    return fmt::to_string(fmt::join(items, separator));
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return join(split(text, from), to);
}

std::string replaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const std::size_t at = text.find(from); at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string toHex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

} // namespace vespry
