#include "slots/reminders/DevicePushNotificationMngImpl.h"

#include "core/utils/PKDebug.h"
#include "platform/Runtime.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/rules/SettingsDef.h"

namespace vespry {

using namespace SlotsNotificationTask;

// The device shows this above every reminder, so it names the game the player installed.
constexpr char REMINDER_TITLE[] = "Slots! Vespry";

DevicePushNotificationMngImpl::DevicePushNotificationMngImpl(std::unique_ptr<DeviceNotifications> service)
    : mService(std::move(service)) {
    on(PROFILE_COLLECT_BONUS_COLLECT, [this] { remindOfBonus(); });
    on(SERVER_SCRATCHCARD_CONSUME_REQUEST, [this] { remindOfScratchCard(); });
    on(SERVER_SCRATCHCARD_SKIP_REQUEST, [this] { remindOfScratchCard(); });
}

TokenList DevicePushNotificationMngImpl::getTokenList() {
    TokenList steps;
    steps.add().after(SlotsComponentName::SETTINGS).then([this] { connectToService(); });
    return steps;
}

void DevicePushNotificationMngImpl::connectToService() {
    if (!mService->isSupported())
        return;
    mService->actedOn.connect(lifetime(), [this](const std::string& code) { mService->cancel(code); });
    mSettings = PersistenceFacade::getInstance().getSettings();
}

void DevicePushNotificationMngImpl::remindOfBonus() {
    if (mSettings) {
        schedule(PROFILE_COLLECT_BONUS_COLLECT, "TID_VESPRY_PUSH_NOTIFICATION_COLLECT",
                 mSettings->getCollectBonusTimer(), DeviceNotification::Icon::MESSAGE);
    }
}

void DevicePushNotificationMngImpl::remindOfScratchCard() {
    if (mSettings) {
        schedule(SERVER_SCRATCHCARD_CONSUME_REQUEST, "TID_VESPRY_PUSH_NOTIFICATION_SCRATCHCARD",
                 mSettings->getScratchcardTimer(), DeviceNotification::Icon::DOCUMENT);
    }
}

void DevicePushNotificationMngImpl::schedule(Task code, std::string_view bodyText, int delayMs,
                                             DeviceNotification::Icon icon) {
    PKDebug::traceCh(PKDebug::CHANNEL_EXTERNAL, "push notification");
    mService->schedule(std::string(code.name()), {.title = REMINDER_TITLE,
                                                  .body = SlotsStringUtils::getText(bodyText),
                                                  .badgeNumber = 1,
                                                  .fireDate = Runtime::current().clock().wallMs() + delayMs,
                                                  .icon = icon});
}

} // namespace vespry
