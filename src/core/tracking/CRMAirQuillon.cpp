/*
 * Turns tracking calls into level, economy, social and custom events of the quillon library. init
 * builds the service with its addresses, and the other methods reach it through mService.value(),
 * which throws std::bad_optional_access if init has not run. Event details travel as a ValueMap,
 * which toPairs converts where the library wants a list of pairs.
 */
#include "core/tracking/CRMAirQuillon.h"

#include "core/config/Config.h"
#include "platform/Runtime.h"
#include "quillon/Constants.h"

namespace vespry {
namespace {

using namespace quillon;

/// Unless the player names other services, nothing goes anywhere but to the game server.
ServiceAddresses configuredAddresses() {
    const Settings& settings = Runtime::current().settings();
    const auto orGameServer = [](const std::string& url) {
        return url.empty() ? Config::SERVER_URL + "tracking/" : url;
    };
    // The two addresses fall back separately, so a player may name one and leave the other to the
    // game server.
    return {orGameServer(settings.trackingUrl), orGameServer(settings.timeUrl)};
}

std::vector<Pair> toPairs(const ValueMap& params) {
    ParamsHelper helper;
    for (const auto& [key, value] : params)
        helper.addParam(key, value);
    return helper.build();
}

} // namespace

void CRMAirQuillon::init(const std::string& platform, int environment, int appId, const MetricText& userId,
                         const MetricText& locale) {
    // A second call replaces the service. If the constructor throws, mService is left empty.
    mService.emplace(platform, std::to_string(environment), appId, userId, locale, configuredAddresses());
}

void CRMAirQuillon::wcrmTrackSessionStarted() {
    mService.value().trackLevelEvent(TYPE::SESSION_STARTED, LABEL::ON_CLIENT);
}

void CRMAirQuillon::wcrmTrackEconomy(const MetricText& type, const MetricText& label, const MetricText& product,
                                     const MetricText& productDetail, const CurrencyChange& change) {
    // The five currency figures join product and detail in one map, so they all reach the service
    // as plain parameters.
    ValueMap params{{PARAMS::PRODUCT, product}, {PARAMS::PRODUCT_DETAIL, productDetail}};
    change.writeTo(params);
    mService.value().trackEconomyEvent(type, label, toPairs(params));
}

void CRMAirQuillon::wcrmTrackLevelUp(int level) {
    // The level goes out twice: level 7 gives the label "7" and the value 7.
    mService.value().trackLevelEvent(TYPE::LEVEL_UP, std::to_string(level), {{PARAMS::VALUE, level}});
}

void CRMAirQuillon::wcrmSocialSend(const MetricText& type, const MetricText& product, const MetricText& productDetail) {
    mService.value().trackSocialEvent(type, LABEL::SENT,
                                      {{PARAMS::PRODUCT, product}, {PARAMS::PRODUCT_DETAIL, productDetail}});
}

void CRMAirQuillon::wcrmCustomEvent(const std::string& group, const MetricText& type, const MetricText& label,
                                    ValueMap& params) {
    // `params` is only read here; the interface shares its non-const type with back-ends that add
    // to it.
    mService.value().trackCustomEvent(group, type, label, toPairs(params));
}

} // namespace vespry
