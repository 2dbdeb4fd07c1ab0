/*
 * Builds display text from numbers, fills printf-like formats, takes paths apart and scrambles
 * packets. Prices go through `numberFormat`, which rounds first and then groups the digits of the
 * whole part. `printfList` walks the format from the front and leaves reading and writing a
 * directive to `PrintfDirective`.
 */
#include "core/utils/PKStringUtils.h"

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "core/utils/PrintfDirective.h"

#include <cmath>
#include <regex>
#include <stdexcept>

namespace vespry::PKStringUtils {
namespace {

constexpr char PATH_SEPARATORS[] = "/\\";
constexpr std::size_t DIGITS_PER_GROUP = 3;
constexpr int CENT_DECIMALS = 2;
constexpr std::size_t MAX_DIRECTIVES = 10001;

constexpr char32_t FIRST_SCRAMBLED = 32;
constexpr char32_t LAST_SCRAMBLED = 127;
constexpr char32_t SCRAMBLED_BITS = 0x1F;
constexpr char32_t SCRAMBLE_OFFSET = 3;

// Inserts from the right, so the positions still to come do not shift: "-1234567" gets a separator
// at 5, then at 2, and becomes "-1,234,567". The sign does not count as a digit, so "-123" stays
// whole.
std::string groupDigits(std::string whole, char separator) {
    const std::size_t firstDigit = whole.starts_with('-') ? 1 : 0;
    for (std::size_t end = whole.size(); end > firstDigit + DIGITS_PER_GROUP; end -= DIGITS_PER_GROUP)
        whole.insert(end - DIGITS_PER_GROUP, 1, separator);
    return whole;
}

} // namespace

std::string padInt(std::int64_t value, int width, std::string_view pad) {
    // Counts characters, not bytes, so a pad of several bytes is accepted.
    if (Utf8::length(pad) != 1)
        throw std::invalid_argument("Padding string should have length 1.");
    const std::string digits = std::to_string(value);
    std::string padding;
    for (int length = static_cast<int>(digits.size()); length < width; ++length)
        padding += pad;
    return padding + digits;
}

std::string numberFormat(double value, int decimals, bool keepZeros, bool swapSeparators) {
    const double factor = std::pow(10.0, decimals);
    const double rounded = std::floor(value * factor + 0.5) / factor;
    // Catches NaN and infinity, and also a value so large that scaling it overflows; these are
    // written without rounding or grouping.
    if (!std::isfinite(rounded))
        return numberToText(value);

    const std::string text = numberToText(rounded);
    const std::size_t point = text.find('.');
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // 1234.5 with two decimals has the fraction "5" here, which becomes "50".
    if (keepZeros && static_cast<int>(fraction.size()) < decimals)
        fraction.resize(static_cast<std::size_t>(decimals), '0');

    const std::string whole = groupDigits(text.substr(0, point), swapSeparators ? '.' : ',');
    return fraction.empty() ? whole : whole + (swapSeparators ? ',' : '.') + fraction;
}

std::string priceFormat(double value) {
    // 4.5 leaves 50 and is written "4.50"; 5 leaves 0 and is written "5".
    const bool hasCents = std::fmod(value * 100, 100) != 0;
    return numberFormat(value, CENT_DECIMALS, hasCents);
}

std::string printfList(std::string_view format, const ValueList& values) {
    const Value all = values;
    const bool named = PrintfDirective::usesNames(format);
    std::string result;
    // `replaced` both picks the next value and limits the work; beyond the limit the rest of the
    // format is appended as it stands.
    for (std::size_t replaced = 0; !format.empty() && replaced < MAX_DIRECTIVES;) {
        if (const auto directive = PrintfDirective::parse(format)) {
            result += directive->apply(named ? all[0][directive->name()] : all[replaced]);
            format.remove_prefix(directive->length());
            ++replaced;
        } else {
            // Taking both signs at once keeps the second from opening a directive.
            const std::size_t literal = format.starts_with("%%") ? 2 : 1;
            result += format.substr(0, literal);
            format.remove_prefix(literal);
        }
    }
    return result.append(format);
}

bool matches(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern));
}

std::string pathGetFilename(std::string_view path, bool withExtension) {
    const std::size_t separator = path.find_last_of(PATH_SEPARATORS);
    const std::string_view name = separator == std::string_view::npos ? path : path.substr(separator + 1);
    // Without a dot `rfind` gives npos and the whole name stays; "a.tar.gz" loses only ".gz".
    return std::string(withExtension ? name : name.substr(0, name.rfind('.')));
}

std::string pathGetExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? "" : std::string(path.substr(dot));
}

std::string pathGetDir(std::string_view path) {
    return std::string(path.substr(0, path.find_last_of(PATH_SEPARATORS)));
}

std::string simpleStringEncript(std::string_view text) {
    std::u32string characters = Utf8::decode(text);
    char32_t key = SCRAMBLE_OFFSET;
    for (char32_t& character : characters) {
        // The XOR changes only the low five bits, so a character of this range stays in it and the
        // second pass picks the same ones. At the first position 'A' (65) turns into 'B' (66), and
        // back again.
        if (character >= FIRST_SCRAMBLED && character <= LAST_SCRAMBLED)
            character ^= key & SCRAMBLED_BITS;
        // Grows for skipped characters too, so the key depends on the position alone.
        ++key;
    }
    return Utf8::encode(characters);
}

std::string simpleStringDecript(std::string_view text) {
    return simpleStringEncript(text);
}

} // namespace vespry::PKStringUtils
