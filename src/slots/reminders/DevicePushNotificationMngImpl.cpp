#include "slots/reminders/DevicePushNotificationMngImpl.h"

#include "base/Numbers.h"
#include "core/notification/CNotificationTask.h"
#include "core/utils/PKDebug.h"
#include "platform/Runtime.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/SlotsStringUtils.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "slots/rules/ScratchCardDefinition.h"
#include "slots/rules/SettingsDef.h"

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

/// What a reminder of one kind says, and the code that the device keeps it under: one of each kind at a time.
struct DevicePushNotificationMngImpl::Kind {
    Task code;
    std::string_view bodyText;
    DeviceNotification::Icon icon;
};

const DevicePushNotificationMngImpl::Kind DevicePushNotificationMngImpl::BONUS{
    PROFILE_COLLECT_BONUS_COLLECT, "TID_VESPRY_PUSH_NOTIFICATION_COLLECT", DeviceNotification::Icon::MESSAGE};
const DevicePushNotificationMngImpl::Kind DevicePushNotificationMngImpl::SCRATCH_CARD{
    SERVER_SCRATCHCARD_CONSUME_REQUEST, "TID_VESPRY_PUSH_NOTIFICATION_SCRATCHCARD", DeviceNotification::Icon::DOCUMENT};

namespace {

// The device shows this above every reminder, so it names the game the player installed.
constexpr char REMINDER_TITLE[] = "Slots! Vespry";

std::int64_t now() {
    return Runtime::current().clock().wallMs();
}

const ProfilePlayer* loggedPlayer() {
    return PersistenceFacade::getInstance().getProfilePlayer();
}

} // namespace

DevicePushNotificationMngImpl::DevicePushNotificationMngImpl(std::unique_ptr<DeviceNotifications> service)
    : mService(std::move(service)) {
    on(PROFILE_COLLECT_BONUS_COLLECT, [this] { remindOfBonus(); });
    on(SERVER_SCRATCHCARD_CONSUME_REQUEST, [this] { remindOfScratchCard(); });
    on(SERVER_SCRATCHCARD_SKIP_REQUEST, [this] { remindOfScratchCard(); });
    on(SERVER_LOG_IN_RESPONSE, [this] { mAwaitsLoginProfile = true; });
    on(SERVER_PROFILE_RECEIVED, &DevicePushNotificationMngImpl::awaitLoggedPlayer);
    on(FLOW_LOADING_END, [this] { remindOfLoggedPlayer(); });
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
    if (mSettings)
        remind(BONUS, now() + mSettings->getCollectBonusTimer());
}

void DevicePushNotificationMngImpl::remindOfScratchCard() {
    if (!mSettings)
        return;
    const std::int64_t fireDate = now() + mSettings->getScratchcardTimer();
    remind(SCRATCH_CARD, fireDate);
    if (const ProfilePlayer* player = loggedPlayer())
        mCardDates.set(player->getID(), player->getPlayerSince(), fireDate);
}

void DevicePushNotificationMngImpl::awaitLoggedPlayer(const CNotificationData& profile) {
    // The old session's game requests end with the new login, so the first profile after it is the new account's.
    if (std::exchange(mAwaitsLoginProfile, false))
        mLoggedAccount = profile["data"]["uid"].toText();
}

void DevicePushNotificationMngImpl::remindOfLoggedPlayer() {
    // The lobby that the login builds holds the account's player once its loading is over; a loading that was under
    // way at the login, as of a machine, still has the old one.
    const ProfilePlayer* player = loggedPlayer();
    if (!mLoggedAccount || !player || player->getID() != *mLoggedAccount)
        return;
    mLoggedAccount.reset();
    if (!mSettings)
        return;

    // A bonus or a card that is ready now is offered by the lobby, and nothing is left to remind of.
    const double bonusCountdown = player->getCollectBonusCompleteCountdown();
    remind(BONUS, bonusCountdown > 0 ? std::optional(now() + toInt64(bonusCountdown)) : std::nullopt);
    const auto cardDue = mCardDates.dueFor(player->getID(), player->getPlayerSince());
    const bool cardReady = player->getScratchcardPending(ScratchCardDefinition::CARD_SKU_FREE) > 0;
    remind(SCRATCH_CARD, !cardReady && cardDue && *cardDue > now() ? cardDue : std::nullopt);
}

void DevicePushNotificationMngImpl::remind(const Kind& kind, std::optional<std::int64_t> fireDate) {
    const std::string code(kind.code.name());
    if (!fireDate) {
        mService->cancel(code);
        return;
    }
    PKDebug::traceCh(PKDebug::CHANNEL_EXTERNAL, "push notification");
    mService->schedule(code, {.title = REMINDER_TITLE,
                              .body = SlotsStringUtils::getText(kind.bodyText),
                              .badgeNumber = 1,
                              .fireDate = *fireDate,
                              .icon = kind.icon});
}

} // namespace vespry
