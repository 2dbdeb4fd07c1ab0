/*
 * Writes numbers and durations in short forms, reads short durations back, and checks and trims
 * text. The clock texts share `ClockTime`, which splits whole seconds; those that start from
 * milliseconds round up first. Grouping and padding digits is left to `PKStringUtils`. Text is
 * handled by UTF-8 character where one may take several bytes.
 */
#include "core/utils/TextFormats.h"

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "core/utils/PKStringUtils.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>

namespace vespry {
namespace {

using namespace PKTimeUtils;

struct LetteredUnit {
    char letter;
    double size;
};

// Largest first, because `truncate` stops at the first size that the value reaches.
constexpr LetteredUnit MAGNITUDES[] = {{'T', 1e12}, {'B', 1e9}, {'M', 1e6}, {'K', 1e3}};
// Looked up by the last letter of a text. 'z' has the size 1, so "250z" means 250 ms.
constexpr LetteredUnit TIME_UNITS[] = {
    {'s', SECOND_TO_MS}, {'m', MIN_TO_MS}, {'h', HOUR_TO_MS}, {'d', DAY_TO_MS}, {'z', 1}};

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int MINUTES_PER_HOUR = 60;
constexpr int HOURS_PER_DAY = 24;
constexpr double MS_PER_HUNDREDTH = 10;

// Whole seconds split into clock fields. Hours are not cut off at a day: 90,061 seconds are 25
// hours, 1 minute and 1 second, and `getStringFromTime` takes the days out of them.
struct ClockTime {
    explicit ClockTime(std::int64_t totalSeconds)
        : hours(totalSeconds / SECONDS_PER_MINUTE / MINUTES_PER_HOUR),
          minutes(totalSeconds / SECONDS_PER_MINUTE % MINUTES_PER_HOUR),
          seconds(totalSeconds % SECONDS_PER_MINUTE) {}

    // Rounding up keeps a countdown from showing zero too early: 1 ms left is still a second.
    static ClockTime roundedUp(double ms) { return ClockTime(toInt64(std::ceil(ms / SECOND_TO_MS))); }

    std::string text(bool withHours) const {
        return (withHours ? fmt::format("{:02}:", hours) : "") + fmt::format("{:02}:{:02}", minutes, seconds);
    }

    std::int64_t hours;
    std::int64_t minutes;
    std::int64_t seconds;
};

/// Covers the alphabets of the game's languages.
char32_t upperCased(char32_t letter) {
    // In both ranges the capital lies 32 code points lower. The division sign sits among the
    // accented letters but has no capital.
    const bool hasUpperCase =
        (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷');
    if (hasUpperCase)
        return letter - (U'a' - U'A');
    // The two forms of this letter are neighbours in Unicode, so the distance of 32 does not fit.
    return letter == U'œ' ? U'Œ' : letter;
}

} // namespace

std::string TextFormats::truncate(double value, int decimals, bool keepZeros) {
    for (const auto& [letter, size] : MAGNITUDES) {
        if (value >= size)
            return PKStringUtils::numberFormat(value / size, decimals, keepZeros) + letter;
    }
    // Below a thousand neither `decimals` nor `keepZeros` has an effect.
    return numberToText(value);
}

std::string TextFormats::addLeadingZeros(std::int64_t value, int digits) {
    return PKStringUtils::padInt(value, digits);
}

std::string TextFormats::getCardinal(int number) {
    constexpr const char* SUFFIXES[] = {"th", "st", "nd", "rd"};
    // `abs` is applied to the digit, not to the number, because the smallest int has no positive
    // counterpart.
    const int lastDigit = std::abs(number % 10);
    const bool isTeen = std::abs(number / 10 % 10) == 1;
    // Digits from 4 on and the teens share "th": 112 has the tens digit 1 and gives "112th", while
    // 122 gives "122nd".
    return std::to_string(number) + SUFFIXES[isTeen || lastDigit >= std::ssize(SUFFIXES) ? 0 : lastDigit];
}

std::string TextFormats::convertSecondsToTimeString(std::int64_t seconds, std::string_view) {
    // Negative times show as "00:00".
    const ClockTime time(std::max<std::int64_t>(seconds, 0));
    return time.text(time.hours > 0);
}

std::string TextFormats::getStringFromTime(double ms) {
    const ClockTime time = ClockTime::roundedUp(ms);
    return fmt::format("{:02}d {:02}h {:02}m {:02}s", time.hours / HOURS_PER_DAY, time.hours % HOURS_PER_DAY,
                       time.minutes, time.seconds);
}

std::string TextFormats::convertTimeToStringCollon(double ms, bool showHours, bool showHundredths) {
    const std::string text = ClockTime::roundedUp(ms).text(showHours);
    return showHundredths ? fmt::format("{}:{:02}", text, toInt(std::fmod(ms, SECOND_TO_MS) / MS_PER_HUNDREDTH)) : text;
}

std::string TextFormats::getMinutesString(double ms) {
    return numberToText(msToMin(ms));
}

double TextFormats::convertStringToTime(std::string_view text) {
    const auto whole = [](std::string_view digits) { return static_cast<double>(toInt64(parseNumber(digits))); };
    for (const auto& [letter, size] : TIME_UNITS) {
        // "5m" ends with 'm', so 5 is multiplied by 60,000 and gives 300,000.
        if (text.ends_with(letter))
            return whole(text.substr(0, text.size() - 1)) * size;
    }
    return whole(text);
}

bool TextFormats::isMail(std::string_view text) {
    constexpr std::size_t MIN_ENDING = 2;
    constexpr std::size_t MAX_ENDING = 4;
    constexpr std::size_t MIN_BEFORE_ENDING = 4;

    if (std::ranges::count(text, '@') != 1 || text.starts_with('@'))
        return false;
    // Decoded so that the lengths below count characters, not bytes.
    const std::u32string domain = Utf8::decode(text.substr(text.find('@') + 1));
    const std::size_t dot = domain.rfind(U'.');
    if (dot == std::u32string::npos)
        return false;
    const std::size_t ending = domain.size() - dot - 1;
    // The domain needs three characters before its last dot: "abc.de" has 6, which is 2 + 4, and
    // passes; "ab.de" has 5 and fails.
    return ending >= MIN_ENDING && ending <= MAX_ENDING && domain.size() >= ending + MIN_BEFORE_ENDING;
}

std::string TextFormats::setCapital(std::string_view text) {
    if (text.empty())
        return "";
    // `takeFirst` also removes the character from `text`, which then holds the rest to append.
    const char32_t first = upperCased(Utf8::takeFirst(text));
    return Utf8::encode({&first, 1}).append(text);
}

std::string TextFormats::trim(std::string_view text, std::string_view character) {
    return trimBack(trimFront(text, character), character);
}

std::string TextFormats::trimFront(std::string_view text, std::string_view character) {
    const std::string_view unwanted = stringToCharacter(character);
    // Any text starts with an empty one, so without the first test an empty `character` would loop
    // forever.
    while (!unwanted.empty() && text.starts_with(unwanted))
        text.remove_prefix(unwanted.size());
    return std::string(text);
}

std::string TextFormats::trimBack(std::string_view text, std::string_view character) {
    const std::string_view unwanted = stringToCharacter(character);
    while (!unwanted.empty() && text.ends_with(unwanted))
        text.remove_suffix(unwanted.size());
    return std::string(text);
}

std::string_view TextFormats::stringToCharacter(std::string_view text) {
    std::string_view rest = text;
    if (!rest.empty())
        Utf8::takeFirst(rest);
    // The difference in size is the length of the first character in bytes. The result points into
    // the caller's text and must not outlive it.
    return text.substr(0, text.size() - rest.size());
}

} // namespace vespry
