#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vespry {

/// The number, time and string helpers of `CTextMng`. None of them depends on the language.
class TextFormats {
public:
    static constexpr char TIME_FORMAT_HH_MM_SS[] = "hhMMss";
    static constexpr char TIME_FORMAT_HH_MM[] = "hhMM";
    static constexpr char TIME_FORMAT_MM_SS[] = "MMss";

    /// From a thousand on, shortened with K, M, B or T: "1.5K".
    static std::string truncate(double value, int decimals = 2, bool keepZeros = false);
    static std::string addLeadingZeros(std::int64_t value, int digits);
    static std::string intFormat(std::int64_t value, int digits) { return addLeadingZeros(value, digits); }
    /// "1st", "22nd", "13th".
    static std::string getCardinal(int number);

    /// "MM:SS", and from an hour on "HH:MM:SS", whatever the format.
    static std::string convertSecondsToTimeString(std::int64_t seconds, std::string_view format = TIME_FORMAT_HH_MM_SS);
    /// "01d 01h 01m 01s"; a begun second counts.
    static std::string getStringFromTime(double ms);
    /// "[HH:]MM:SS[:hundredths]"; a begun second counts.
    static std::string convertTimeToStringCollon(double ms, bool showHours = true, bool showHundredths = false);
    static std::string getMinutesString(double ms);
    /// "30s", "5m", "2h", "1d" or plain milliseconds, to milliseconds. Any other unit gives 0.
    static double convertStringToTime(std::string_view text);

    static bool isMail(std::string_view text);
    static bool getStringAsBoolean(std::string_view text) { return text == "1"; }
    static std::string setCapital(std::string_view text);
    /// Of `character` only the first character counts.
    static std::string trim(std::string_view text, std::string_view character = " ");
    static std::string trimFront(std::string_view text, std::string_view character = " ");
    static std::string trimBack(std::string_view text, std::string_view character = " ");
    static std::string_view stringToCharacter(std::string_view text);
};

} // namespace vespry
