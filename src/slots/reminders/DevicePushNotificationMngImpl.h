#pragma once

#include "services/notifications/DeviceNotifications.h"
#include "slots/reminders/CardReminderDates.h"
#include "slots/reminders/DevicePushNotificationMng.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace vespry {

class SettingsDef;

/// Has the device remind the player when the collect bonus and the free scratch card are ready again. The reminders
/// pending are those of the account logged in: a login puts that account's own in place of another's.
class DevicePushNotificationMngImpl final : public DevicePushNotificationMng {
public:
    explicit DevicePushNotificationMngImpl(std::unique_ptr<DeviceNotifications> service);

    TokenList getTokenList() override;

private:
    struct Kind;
    static const Kind BONUS;
    static const Kind SCRATCH_CARD;

    void connectToService();
    void remindOfBonus();
    void remindOfScratchCard();
    void awaitLoggedPlayer(const CNotificationData& profile);
    void remindOfLoggedPlayer();
    /// Nothing cancels the reminder of that kind.
    void remind(const Kind& kind, std::optional<std::int64_t> fireDate);

    std::unique_ptr<DeviceNotifications> mService;
    /// Stays null on a device without notifications.
    std::shared_ptr<const SettingsDef> mSettings;
    CardReminderDates mCardDates;
    /// A login has been answered, and its account's profile is still to come.
    bool mAwaitsLoginProfile = false;
    /// The account of the latest login, until its player is in place.
    std::optional<std::string> mLoggedAccount;
};

} // namespace vespry
