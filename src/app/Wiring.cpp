#include "app/Wiring.h"

#include "core/config/Config.h"
#include "core/config/VelumarConfiguration.h"
#include "platform/Runtime.h"
#include "services/adverts/LocalAdverts.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/notifications/LocalDeviceNotifications.h"
#include "slots/flow/Factories.h"
#include "slots/machine/SlotsMachineScreen.h"
#include "slots/reminders/DevicePushNotificationMngImpl.h"
#include "slots/tracking/GameMetrics.h"

namespace vespry {

void wireGame(Runtime& runtime) {
    VelumarConfiguration::reset();
    Config::configure(runtime.settings());
    Factories& factories = Factories::getInstance();

    // Online services

    // Lobby and entry screens

    // Machine and effects
    factories.machineScreen = creates<SlotsMachineScreen>;

    // Controls and HUDs

    // Popups

    // Shop

    // Tutorial, notifications and tracking
    factories.devicePushNotificationMng = [] {
        return create<DevicePushNotificationMngImpl>(std::make_unique<LocalDeviceNotifications>());
    };
    factories.metrics = [] { return std::make_shared<GameMetrics>(std::make_unique<LocalAnalytics>()); };

    // Adverts
    factories.adverts = [] { return std::make_shared<LocalAdverts>(); };
}

} // namespace vespry
