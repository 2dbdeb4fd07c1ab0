#pragma once

/// The "id" of a LAUNCH_PUSH_NOTIFICATION: what the player is reminded of.
namespace vespry::PowerupReminders {

inline constexpr char REMINDER_POWERUP_ACTIVATE[] = "reminderPowerupActivate";
inline constexpr char REMINDER_POWERUP_BUY[] = "reminderPowerupBuy";

} // namespace vespry::PowerupReminders
