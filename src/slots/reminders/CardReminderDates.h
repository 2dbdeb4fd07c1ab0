#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace vespry {

/// When the scratch-card reminder of each account played on this device is due, as the device scheduled it last. The
/// server tells whether an account's free card is ready, not when it will be, so this is how an account's own card
/// reminder comes back with its login. Kept in the storage directory, so that it outlasts a restart.
///
/// A date holds only for the progress that played the card: the server may move another account's progress into an
/// account, as at the Connect of one never played, and the player that it answers then began at another time.
class CardReminderDates {
public:
    static constexpr char FILE_NAME[] = "cardReminders.json";

    /// Milliseconds since 1970; nothing for an account that has played no card here with the player that began at
    /// `playerSince`.
    std::optional<std::int64_t> dueFor(const std::string& account, double playerSince) const;
    void set(const std::string& account, double playerSince, std::int64_t fireDate);
};

} // namespace vespry
