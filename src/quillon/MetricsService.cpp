#include "quillon/MetricsService.h"

#include "base/Md5.h"
#include "platform/Runtime.h"
#include "quillon/AppInstalledService.h"
#include "quillon/Constants.h"

#include <stdexcept>

namespace quillon {
namespace {

constexpr int ANDROID_ID = 3;
constexpr int IPHONE_ID = 4;

void require(bool condition, const std::string& complaint) {
    if (!condition)
        throw std::invalid_argument(complaint);
}

void requireAppUserId(const Text& appUserId) {
    require(appUserId.has_value(), "App_uid cannot be null");
}

} // namespace

MetricsService::MetricsService(const std::string& platform, const std::string& environment, int appId,
                               const Text& appUserId, const Text& locale, const ServiceAddresses& addresses) {
    require(PLATFORM::isValid(platform), platform + " is not a valid platform value");
    require(ENVIRONMENTS::isValid(environment),
            environment + " is not a valid environment value: DEV == 0, STAGE == 1, PRODUCTION == 2");
    requireAppUserId(appUserId);
    require(locale.has_value(), "Locale cannot be null");

    const bool firstStart = AppInstalledService::sendAppInstalledNotification();
    mDefaults = {.env = environment,
                 .p_id = platform == PLATFORM::ANDROID ? ANDROID_ID : IPHONE_ID,
                 .p_uid = vespry::md5Hex(vespry::Runtime::current().network().hardwareAddress()),
                 .app_id = appId,
                 .app_uid = *appUserId,
                 .locale = *locale,
                 .server = addresses.tracking};
    mSender = std::make_unique<SendingService>(mDefaults.p_id, mDefaults.p_uid, addresses);
    if (firstStart)
        trackLevelEvent(TYPE::APP_INSTALLED, LABEL::INSTALLED);
}

void MetricsService::setAppUserId(const Text& appUserId) {
    requireAppUserId(appUserId);
    mDefaults.app_uid = *appUserId;
}

void MetricsService::trackLevelEvent(Text type, Text label, std::vector<Pair> extras) {
    trackCustomEvent(GROUP::LEVEL, std::move(type), std::move(label), std::move(extras));
}

void MetricsService::trackEconomyEvent(Text type, Text label, std::vector<Pair> extras) {
    trackCustomEvent(GROUP::ECONOMY, std::move(type), std::move(label), std::move(extras));
}

void MetricsService::trackGameEvent(Text type, Text label, std::vector<Pair> extras) {
    trackCustomEvent(GROUP::GAME, std::move(type), std::move(label), std::move(extras));
}

void MetricsService::trackSocialEvent(Text type, Text label, std::vector<Pair> extras) {
    trackCustomEvent(GROUP::SOCIAL, std::move(type), std::move(label), std::move(extras));
}

void MetricsService::trackCustomEvent(Text group, Text type, Text label, std::vector<Pair> extras) {
    auto record = std::make_shared<Tracking>(mDefaults);
    record->group = std::move(group);
    record->type = std::move(type);
    record->label = std::move(label);
    record->extras = std::move(extras);
    mSender->queueMessage(std::move(record));
}

} // namespace quillon
