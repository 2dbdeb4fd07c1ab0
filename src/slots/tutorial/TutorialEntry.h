#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vespry {

/// One entry of a tutorial step, "name:parameter,parameter", taken apart. Parameters are kept as written.
struct TutorialEntry {
    /// The text before the first ":".
    static std::string nameOf(std::string_view entry);
    /// An action's parameters: none unless the entry has exactly one ":" with text after it.
    static std::vector<std::string> actionParameters(std::string_view entry);
    /// A condition's parameters: none unless the entry has exactly one ":"; "spinStart:" has one empty parameter.
    static std::vector<std::string> conditionParameters(std::string_view entry);

    /// The number written in the text, NaN for a missing parameter and 0 for an empty one.
    static double number(const std::vector<std::string>& parameters, std::size_t index);
    /// `number` cut toward zero; NaN gives 0.
    static int integer(const std::vector<std::string>& parameters, std::size_t index);
    /// Whether the text is a number as numbers print: "30", "-2.5", but not "030", "2.50", "+1" or "1e3".
    static bool isPrintedNumber(std::string_view text);
    /// Whether the text is a whole number as it prints: "63", "-4", but not "063" or "4.0".
    static bool isPrintedInteger(std::string_view text);
};

} // namespace vespry
