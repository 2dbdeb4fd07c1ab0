#include "services/notifications/LocalDeviceNotifications.h"

#include "base/Json.h"
#include "base/Log.h"
#include "platform/Runtime.h"

namespace vespry {
namespace {

ValueMap readPending() {
    const auto text = Runtime::current().storage().read(LocalDeviceNotifications::FILE_NAME);
    const auto pending = Json::parse(text.value_or(""));
    return pending ? pending->map() : ValueMap();
}

void writePending(ValueMap pending) {
    Runtime::current().storage().write(LocalDeviceNotifications::FILE_NAME, Json::write(std::move(pending)));
}

} // namespace

void LocalDeviceNotifications::schedule(const std::string& code, const DeviceNotification& notification) {
    ValueMap pending = readPending();
    pending[code] = ValueMap{
        {"title", notification.title},
        {"body", notification.body},
        {"badge", notification.badgeNumber},
        {"fireDate", notification.fireDate},
        {"icon", notification.icon == DeviceNotification::Icon::MESSAGE ? "message" : "document"},
        {"alertEach", notification.alertPolicy == DeviceNotification::AlertPolicy::EACH_NOTIFICATION},
        {"cancelOnSelect", notification.cancelOnSelect},
    };
    writePending(std::move(pending));
    Log::write(
        fmt::format("device notifications: \"{}\" due at {} ms: {}", code, notification.fireDate, notification.body));
}

void LocalDeviceNotifications::cancel(const std::string& code) {
    ValueMap pending = readPending();
    if (pending.erase(code)) {
        writePending(std::move(pending));
        Log::write(fmt::format("device notifications: \"{}\" cancelled", code));
    }
}

} // namespace vespry
