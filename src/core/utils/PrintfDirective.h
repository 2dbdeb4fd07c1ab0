#pragma once

#include "base/Value.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vespry {

/// One directive of `PKStringUtils::printf`: "%", then an optional "(name)", width and ".precision", then a letter.
class PrintfDirective {
public:
    /// The directive with which `text` begins, if it begins with one.
    static std::optional<PrintfDirective> parse(std::string_view text);
    /// Whether the format names a property anywhere, which makes all its directives read properties.
    static bool usesNames(std::string_view format);

    /// How much of the format the directive takes up.
    std::size_t length() const { return mLength; }
    std::string_view name() const { return mName; }
    std::string apply(const Value& value) const;

private:
    std::string padded(const std::string& text) const;

    std::size_t mLength = 0;
    std::string_view mName;
    std::string_view mWidth;
    std::string_view mPrecision;
    char mConversion = 0;
};

} // namespace vespry
