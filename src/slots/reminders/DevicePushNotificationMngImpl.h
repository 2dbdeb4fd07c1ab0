#pragma once

#include "services/notifications/DeviceNotifications.h"
#include "slots/reminders/DevicePushNotificationMng.h"

#include <memory>

namespace vespry {

class SettingsDef;

/// Has the device remind the player when the collect bonus and the free scratch card are ready again.
class DevicePushNotificationMngImpl final : public DevicePushNotificationMng {
public:
    explicit DevicePushNotificationMngImpl(std::unique_ptr<DeviceNotifications> service);

    TokenList getTokenList() override;

private:
    void connectToService();
    void remindOfBonus();
    void remindOfScratchCard();
    void schedule(Task code, std::string_view bodyText, int delayMs, DeviceNotification::Icon icon);

    std::unique_ptr<DeviceNotifications> mService;
    /// Stays null on a device without notifications.
    std::shared_ptr<const SettingsDef> mSettings;
};

} // namespace vespry
