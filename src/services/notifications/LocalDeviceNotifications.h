#pragma once

#include "services/notifications/DeviceNotifications.h"

namespace vespry {

/// Stands in for the device's service: it keeps the pending notifications, by code, in a JSON file in the storage
/// directory, and shows none; the log tells of each.
class LocalDeviceNotifications final : public DeviceNotifications {
public:
    static constexpr char FILE_NAME[] = "notifications.json";

    bool isSupported() const override { return true; }
    void schedule(const std::string& code, const DeviceNotification& notification) override;
    void cancel(const std::string& code) override;
};

} // namespace vespry
