/*
 * Trims, splits, joins, replaces and recases text held as bytes. `replaceAll` is a split followed
 * by a join, so the edge cases of `split` carry over to it. The key functions shift bytes of the
 * basic alphabet only, while `toCapitals` walks whole UTF-8 characters.
 */
#include "base/Strings.h"

#include "base/Utf8.h"

#include <fmt/format.h>

#include <string>

namespace vespry {
namespace {

std::string shiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& letter : shifted) {
        // The bytes of a multi-byte UTF-8 character lie outside both alphabets, whether char is
        // signed or not, and pass unchanged.
        if (letter >= fromA && letter <= fromA + ('z' - 'a'))
            letter = static_cast<char>(letter - fromA + toA);
    }
    return shifted;
}

/// The capital of a letter of the Latin-1 and Latin Extended-A blocks, or the letter itself.
char32_t capitalOf(char32_t letter) {
    constexpr char32_t LOWER_Y_DIAERESIS = 0xFF;
    constexpr char32_t CAPITAL_Y_DIAERESIS = 0x178;
    const auto between = [letter](char32_t first, char32_t last) { return letter >= first && letter <= last; };
    // Capitals sit 0x20 below: "é" is 0xE9 and "É" 0xC9. 0xF7 is the division sign, not a letter.
    if (between(U'a', U'z') || (between(0xE0, 0xFE) && letter != 0xF7))
        return letter - 0x20;
    if (letter == LOWER_Y_DIAERESIS)
        return CAPITAL_Y_DIAERESIS;
    // In Latin Extended-A a capital and its small letter are neighbours, the capital first in each run of pairs.
    const bool capitalEven = between(0x100, 0x137) || between(0x14A, 0x177);
    const bool capitalOdd = between(0x139, 0x148) || between(0x179, 0x17E);
    // "ő" (0x151) is odd in a run of even capitals and gives 0x150; "ł" (0x142) is even in a run
    // of odd ones and gives 0x141. 0x138, 0x149 and 0x17F belong to no run and stay as they are.
    if ((capitalEven && letter % 2 == 1) || (capitalOdd && letter % 2 == 0))
        return letter - 1;
    return letter;
}

} // namespace

// The result points into the caller's text and is valid only as long as that is.
std::string_view trim(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const auto first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> items;
    // An empty separator would be found at 0 for ever, so it skips the loop and the whole text
    // comes back as one item. That also makes `replaceAll` with an empty `from` return the text
    // unchanged.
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
    // An empty `from` is found at 0, so `to` is put in front of the text.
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

std::string toCapitals(std::string_view text) {
    std::string capitals;
    capitals.reserve(text.size());
    while (!text.empty()) {
        const std::string_view rest = text;
        const char32_t letter = Utf8::takeFirst(text);
        // The bytes that `takeFirst` consumed: for "ça", `rest` has 3 bytes and `text` 1 left, so
        // the 2 bytes of "ç" are read.
        const std::string_view read = rest.substr(0, rest.size() - text.size());
        // A malformed byte is kept as it came.
        if (letter == Utf8::REPLACEMENT || capitalOf(letter) == letter)
            capitals += read;
        else
            capitals += Utf8::encode(std::u32string(1, capitalOf(letter)));
    }
    return capitals;
}

std::string toHex(std::string_view bytes) {
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

} // namespace vespry
