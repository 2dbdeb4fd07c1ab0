#pragma once

/// The names of the platforms on which a player can have an identity.
namespace vespry::Platform {

inline constexpr char GAME[] = "game";
inline constexpr char FACEBOOK[] = "facebook";
inline constexpr char ANDROID[] = "android";
/// Also the platform of a guest, on any device.
inline constexpr char IOS[] = "ios";
inline constexpr char GAME_CENTER[] = "gamecenter";
/// A partner portal, whose players get collect bonuses of their own.
inline constexpr char ZERL[] = "zerl";

} // namespace vespry::Platform
