#pragma once

#include "base/Value.h"

#include <optional>
#include <string>
#include <string_view>

namespace vespry::Json {

/// Deeper documents are refused, so that one from outside cannot exhaust the stack.
inline constexpr int MAX_DEPTH = 64;

/// Nothing when the text is not JSON. Maps keep the order of their keys.
std::optional<Value> parse(std::string_view text);

/// Compact. Whole numbers have no fraction; objects and numbers that are not finite become null.
std::string write(const Value& value);

} // namespace vespry::Json
