/*
 * Takes text from attributes apart into words and numbers, and converts between UTF-8 and code
 * points. The number readers build on each other: a list is split into trimmed words, each word is
 * parsed on its own, and the counted forms check the size of the result. Malformed input ends in
 * std::invalid_argument, not in a default value.
 */
#include "baker/common/Words.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <stdexcept>

namespace vespry::baker {

namespace {

constexpr std::string_view BLANKS = " \t\r\n";
constexpr int TRAIL_BITS = 6;
constexpr unsigned TRAIL_MARK = 0x80;
constexpr unsigned TRAIL_MASK = 0x3F;

} // namespace

std::string_view trimmed(std::string_view text) {
    // The result is a view into the caller's text and lives no longer than that. Blank text is
    // settled first, as substr would throw on npos.
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t start = 0; start < text.size();) {
        // After the last separator the search gives npos, which min turns into the end of the
        // text, so the final piece is kept.
        const size_t end = std::min(text.find_first_of(separators, start), text.size());
        if (const std::string_view piece = trimmed(text.substr(start, end - start)); !piece.empty())
            pieces.emplace_back(piece);
        start = end + 1;
    }
    return pieces;
}

double toNumber(std::string_view text) {
    text = trimmed(text);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Parsing stops at the first character that is no part of a number, so "12px" gives 12 with
    // `end` at the "p"; comparing `end` with the end of the text refuses it. Empty text fails
    // through `error`.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("\"" + std::string(text) + "\" is not a number");
    return number;
}

std::vector<double> toNumbers(std::string_view text) {
    std::vector<double> numbers;
    for (const std::string& word : split(text, " ,\t\r\n"))
        numbers.push_back(toNumber(word));
    return numbers;
}

std::vector<double> toNumbers(std::string_view text, size_t count) {
    std::vector<double> numbers = toNumbers(text);
    if (numbers.size() != count)
        throw std::invalid_argument("expected " + std::to_string(count) + " numbers in \"" + std::string(text) + "\"");
    return numbers;
}

std::pair<double, double> toPair(std::string_view text) {
    // "3" gives {3, 3} and "3 4" gives {3, 4}. Any other count, none included, is held against 2
    // and throws.
    const std::vector<double> numbers = toNumbers(text, toNumbers(text).size() == 1 ? 1 : 2);
    return {numbers.front(), numbers.back()};
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
    // again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading ones of the first byte tell the length: none for ASCII, two to four for
        // longer sequences. A single one marks a trailing byte, which cannot start a letter.
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4)
            throw std::invalid_argument("the text is not UTF-8");
        // Keeps the payload bits of the lead. For C3 A9 the length is 2 and the mask 0x1F, which
        // leaves 3; the trailing byte adds 0x29, so 3 << 6 | 0x29 is U+00E9.
        char32_t letter = lead & (0x7Fu >> length);
        for (int i = 1; i < length; ++i, ++at) {
            if (at == text.size() || std::countl_one(static_cast<unsigned char>(text[at])) != 1)
                throw std::invalid_argument("the text is not UTF-8");
            letter = letter << TRAIL_BITS | (static_cast<unsigned char>(text[at]) & TRAIL_MASK);
        }
        letters += letter;
    }
    return letters;
}

std::string encodeUtf8(char32_t letter) {
    if (letter < 0x80)
        return std::string(1, static_cast<char>(letter));
    const size_t length = letter < 0x800 ? 2 : letter < 0x10000 ? 3 : 4;
    std::string bytes(length, '\0');
    // Fills from the last byte backwards, six bits at a time, so that what is left in `letter` at
    // the end belongs in the lead byte.
    for (size_t i = length - 1; i > 0; --i, letter >>= TRAIL_BITS)
        bytes[i] = static_cast<char>(TRAIL_MARK | (letter & TRAIL_MASK));
    // The low byte of the shifted 0xFF00 has `length` leading ones: for two bytes it is 0xC0, and
    // U+00E9, with 3 left over, gets the lead C3.
    bytes[0] = static_cast<char>(0xFF00u >> length | letter);
    return bytes;
}

} // namespace vespry::baker
