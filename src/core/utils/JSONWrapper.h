#pragma once

#include "base/Json.h"

#include <stdexcept>
#include <string>
#include <string_view>

/// JSON for callers to whom a malformed text is an error rather than an answer.
namespace vespry::JSONWrapper {

inline std::string encode(const Value& value) {
    return Json::write(value);
}

inline Value decode(std::string_view text) {
    if (auto value = Json::parse(text))
        return *std::move(value);
    throw std::runtime_error("Invalid JSON text");
}

} // namespace vespry::JSONWrapper
