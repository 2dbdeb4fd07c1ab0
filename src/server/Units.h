#pragma once

#include <cstdint>

namespace vespry::server {

using Coins = std::int64_t;
using AccountId = std::int64_t;

/// A length of time, or a moment counted from 1970.
using Millis = std::int64_t;

inline constexpr Millis SECOND = 1000;
inline constexpr Millis MINUTE = 60 * SECOND;
inline constexpr Millis HOUR = 60 * MINUTE;
inline constexpr Millis DAY = 24 * HOUR;

} // namespace vespry::server
