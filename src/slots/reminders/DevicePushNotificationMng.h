#pragma once

#include "core/component/CComponent.h"
#include "slots/flow/SlotsComponentName.h"

namespace vespry {

/// The reminders of a platform that has none, and the base of those that do.
class DevicePushNotificationMng : public CComponent {
public:
    DevicePushNotificationMng() : CComponent(SlotsComponentName::DEVICE_PUSH_NOTIFICATION_MNG) {}

    TokenList getTokenList() override {
        TokenList steps;
        steps.add().then([] {});
        return steps;
    }

protected:
    void extendedInit() override {}
    void extendedDestroy() override {}
    void extendedUpdate(int) override {}
    void extendedUnbuild() override {}
};

} // namespace vespry
