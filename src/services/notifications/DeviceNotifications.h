#pragma once

#include "base/Signal.h"

#include <cstdint>
#include <string>

namespace vespry {

/// A message that the device shows at a set time, while the game is closed.
struct DeviceNotification {
    enum class Icon { MESSAGE, DOCUMENT };
    enum class AlertPolicy { EACH_NOTIFICATION, FIRST_NOTIFICATION };

    std::string title;
    std::string body;
    int badgeNumber = 0;
    /// Milliseconds since 1970.
    std::int64_t fireDate = 0;
    Icon icon = Icon::MESSAGE;
    AlertPolicy alertPolicy = AlertPolicy::EACH_NOTIFICATION;
    bool cancelOnSelect = true;
};

/// The device's local-notification service.
class DeviceNotifications {
public:
    virtual ~DeviceNotifications() = default;

    virtual bool isSupported() const = 0;
    /// Replaces the pending notification of that code.
    virtual void schedule(const std::string& code, const DeviceNotification& notification) = 0;
    virtual void cancel(const std::string& code) = 0;

    /// The player has acted on the notification of that code.
    Signal<const std::string&> actedOn;
};

} // namespace vespry
