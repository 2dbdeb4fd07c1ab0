/*
 * Recognises one directive at the front of a format and writes a value the way it asks. `parse`
 * consumes a copy of the view piece by piece and gives up at the first piece that does not fit;
 * `apply` then chooses the output by the conversion letter. Name, width and precision are views
 * into the format, whose text must therefore outlive the directive.
 */
#include "core/utils/PrintfDirective.h"

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "platform/Runtime.h"
#include "platform/time/CalendarDate.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace vespry {
namespace {

constexpr std::string_view DIGITS = "0123456789";
constexpr std::string_view NAME_CHARACTERS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_";
constexpr std::string_view CONVERSIONS = "sxofabcdhijmpuwyzSXOFABCDHIJMPUWYZ";
constexpr std::size_t MIN_NAME_LENGTH = 2;
constexpr std::size_t MAX_WIDTH_DIGITS = 2;
constexpr int MAX_PRECISION = 20;
constexpr int NOON = 12;

// Removes the character only if it is there, so optional parts can simply be tried.
bool take(std::string_view& text, char character) {
    const bool found = text.starts_with(character);
    text.remove_prefix(found ? 1 : 0);
    return found;
}

std::string_view takeRun(std::string_view& text, std::string_view characters) {
    // If all of the text fits, the search gives npos and `substr` takes everything.
    const std::string_view run = text.substr(0, text.find_first_not_of(characters));
    text.remove_prefix(run.size());
    return run;
}

std::string withDecimals(double number, int decimals) {
    // The cap keeps a format such as "%.500f" from producing hundreds of digits.
    return std::isfinite(number) ? fmt::format("{:.{}f}", number, std::min(decimals, MAX_PRECISION))
                                 : numberToText(number);
}

std::string dateField(char conversion, const CalendarDate& date) {
    switch (conversion) {
    case 'D':
        return std::to_string(date.day);
    case 'Y':
        return std::to_string(date.year);
    case 'y':
        return fmt::format("{:02}", date.year % 100);
    case 'm':
        return std::to_string(date.month);
    case 'H':
        return std::to_string(date.hour);
    case 'I':
        // Maps 0 to 12, 12 to 12 and 13 to 1.
        return std::to_string((date.hour + NOON - 1) % NOON + 1);
    case 'p':
        return date.hour >= NOON ? "p.m" : "a.m";
    case 'M':
        return std::to_string(date.minute);
    case 'S':
        return std::to_string(date.second);
    case 'c':
        return fmt::format("{} {}:{:02}:{:02}", date.toShortText(Runtime::current().language()), date.hour, date.minute,
                           date.second);
    default:
        return "";
    }
}

} // namespace

std::optional<PrintfDirective> PrintfDirective::parse(std::string_view text) {
    std::string_view rest = text;
    if (!take(rest, '%'))
        return std::nullopt;

    PrintfDirective directive;
    if (take(rest, '(')) {
        directive.mName = takeRun(rest, NAME_CHARACTERS);
        // A single-letter name or a missing bracket makes this no directive, and `printfList` then
        // copies the text as it is.
        if (directive.mName.size() < MIN_NAME_LENGTH || !take(rest, ')'))
            return std::nullopt;
    }
    // The run keeps a leading zero, which `padded` later reads as the wish for zeros: "%02d" has
    // the width "02".
    directive.mWidth = takeRun(rest, DIGITS);
    if (take(rest, '.')) {
        directive.mPrecision = takeRun(rest, DIGITS);
        if (directive.mPrecision.empty())
            return std::nullopt;
    }
    if (directive.mWidth.size() > MAX_WIDTH_DIGITS || rest.empty() || CONVERSIONS.find(rest[0]) == CONVERSIONS.npos)
        return std::nullopt;

    directive.mConversion = rest[0];
    // The letter is still in `rest`, hence the 1: for "%02d apples" this is 11 - 8 + 1 = 4.
    directive.mLength = text.size() - rest.size() + 1;
    return directive;
}

bool PrintfDirective::usesNames(std::string_view format) {
    // Goes on just behind a failed match, so a stray "%(" does not hide a later name.
    for (std::size_t at = format.find("%("); at != format.npos; at = format.find("%(", at + 1)) {
        std::string_view rest = format.substr(at + 2);
        takeRun(rest, " ");
        const std::string_view name = takeRun(rest, NAME_CHARACTERS);
        takeRun(rest, " ");
        if (name.size() >= MIN_NAME_LENGTH && take(rest, ')'))
            return true;
    }
    return false;
}

std::string PrintfDirective::apply(const Value& value) const {
    switch (mConversion) {
    case 's':
        return padded(value.toText());
    case 'f':
        // Without a precision the number keeps the decimals of its own text.
        if (mPrecision.empty())
            return padded(value.toText());
        return padded(withDecimals(value.isNone() ? 0 : value.toNumber(), toInt(parseNumber(mPrecision))));
    case 'd':
        return padded(std::to_string(value.toInt64()));
    case 'o':
        // The leading zero marks the base: 8 gives "010".
        return fmt::format("0{:o}", value.toInt64());
    case 'x':
        return fmt::format("0x{:x}", value.toInt64());
    default:
        return value.isNone() ? "" : dateField(mConversion, CalendarDate::fromWallMs(value.toInt64()));
    }
}

std::string PrintfDirective::padded(const std::string& text) const {
    const auto width = static_cast<std::size_t>(toInt(parseNumber(mWidth)));
    // `min` keeps the unsigned subtraction from wrapping when the text is longer than the width.
    // "%05d" with 42 lacks 3 characters and gives "00042"; "%2d" with 123 lacks none.
    const std::size_t missing = width - std::min(width, Utf8::length(text));
    return std::string(missing, mWidth.starts_with('0') ? '0' : ' ') + text;
}

} // namespace vespry
