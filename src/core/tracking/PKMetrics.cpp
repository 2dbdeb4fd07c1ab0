/*
 * Routes analytics tasks to CRM, Flurry and GA. A start-session task opens the CRM and Flurry
 * back-ends; a track task becomes a Metric, which goes to the services listed for its event name
 * in the shared event hash, or to the default one. The CRM back-end depends on the device kind, so
 * device and environment have to be set before the first CRM session. Events for CRM or Flurry
 * that come before their session are logged and dropped, while GA needs no start here. The metrics
 * switch in the configuration holds back both sessions and sending.
 */
#include "core/tracking/PKMetrics.h"

#include "core/config/StartParameters.h"
#include "core/config/VelumarConfiguration.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CTrackingNotificationData.h"
#include "core/tracking/CRMAirQuillon.h"
#include "core/tracking/CRMExternalConnector.h"
#include "core/tracking/CRMMetricsFactory.h"
#include "core/tracking/GAMetrics.h"
#include "core/tracking/PKMetricsConstants.h"
#include "core/utils/PKDebug.h"
#include "platform/Runtime.h"
#include "quillon/Constants.h"

#include <stdexcept>

namespace vespry {
namespace {

using PKDebug::CHANNEL_TRACK;

// A missing text and the text "null" look alike afterwards. Besides logs, this also makes the key
// into the event hash.
std::string shown(const MetricText& text) {
    return text.value_or("null");
}

std::vector<int> orDefault(std::vector<int> services) {
    if (services.empty())
        services.push_back(PKMetrics::DEFAULT_SERVICE);
    return services;
}

// Any build platform other than "ios" and "android" is reported as the text "null".
std::string trackingPlatform(const std::string& buildPlatform) {
    if (buildPlatform == "ios")
        return quillon::PLATFORM::IPHONE;
    return buildPlatform == "android" ? quillon::PLATFORM::ANDROID : "null";
}

ValueMap flurryParams(const Metric& metric, const ValueMap& params) {
    ValueMap all;
    const ValueMap details{{"product", metric.product},
                           {"product_detail", metric.productDetail},
                           {"gameCurrencyDelta", metric.gameCurrencyDelta},
                           {"paidCurrencyDelta", metric.paidCurrencyDelta}};
    // Details that are not truthy are left out. The event's own params are written last, so they
    // win where a key occurs in both.
    for (const auto& [key, value] : details) {
        if (value.truthy())
            all.set(key, value);
    }
    for (const auto& [key, value] : params)
        all.set(key, value);
    return all;
}

void traceEvent(const Metric& metric, const CurrencyChange& change, const ValueMap& params) {
    // Leaves early to spare the formatting when debugging is off.
    if (!PKDebug::enabled())
        return;
    PKDebug::log(CHANNEL_TRACK,
                 "\nEVENT:\n\t group: {}\n\t type: {}\n\t label: {}\n\t product: {}\n\t product_detail: {}"
                 "\n\t moneyDelta: {}\n\t moneyBalance: {}\n\t cashDelta: {}\n\t cashBalance: {}\n\t params: \n\t {{",
                 metric.group, shown(metric.event), shown(metric.label), shown(metric.product),
                 shown(metric.productDetail), change.gameCurrencyDelta, change.gameCurrencyBalance,
                 change.paidCurrencyDelta, change.paidCurrencyBalance);
    PKDebug::traceChObject(CHANNEL_TRACK, params, "\t\t");
    PKDebug::traceCh(CHANNEL_TRACK, "\t }");
    // Tutorial steps are also traced on a channel of their own, by label alone.
    if (metric.event == PKMetricsConstants::EVENT_TUTORIAL)
        PKDebug::traceCh(std::string(CHANNEL_TRACK) + "_Tutorial", shown(metric.label));
}

} // namespace

PKMetrics::PKMetrics(std::unique_ptr<MobileAnalytics> analytics) : mAnalytics(std::move(analytics)) {
    on(CNotificationTask::TRACK_START_SESSION, &PKMetrics::startSession);
    on(CNotificationTask::TRACK, &PKMetrics::track);
}

std::optional<std::string> PKMetrics::getCRMUserID() const {
    // The cast gives null both without a back-end and with the browser one, so either way there is
    // no ID.
    const auto* mobile = dynamic_cast<const CRMAirQuillon*>(mCRM.get());
    return mobile ? std::optional(mobile->getCRMUserID()) : std::nullopt;
}

std::int64_t PKMetrics::getGameTime() const {
    // Milliseconds since the event hash was first used, and 0 before that. With the origin at
    // 10000 and the clock at 12500 it is 2500.
    return mGameTimeOrigin ? Runtime::current().clock().wallMs() - *mGameTimeOrigin : 0;
}

// The first access also fixes the origin of the game time, so code that reached for mEventHash
// directly would leave getGameTime at 0.
std::map<std::string, std::vector<int>>& PKMetrics::eventHash() {
    if (!mGameTimeOrigin)
        mGameTimeOrigin = Runtime::current().clock().wallMs();
    return mEventHash;
}

void PKMetrics::subscribeEvent(const std::string& event, std::vector<int> services) {
    // Replaces the earlier list for this event instead of adding to it.
    eventHash()[event] = std::move(services);
}

void PKMetrics::startSession(const CTrackingNotificationData& data) {
    if (!VelumarConfiguration::mUseMetrics)
        return;
    for (const int service : orDefault(data.services())) {
        if (service == METRICS_CRM)
            startCRMSession(data);
        else if (service == METRICS_FLURRY && mFlurry)
            mFlurry->startSession(data.appTrackingID(), data.appVersion(), data.userID());
        else if (service == METRICS_FLURRY)
            mFlurry.emplace(*mAnalytics, data.appTrackingID(), data.appVersion(), data.userID());
        else if (service != METRICS_GA)
            PKDebug::traceCh(CHANNEL_TRACK, "*ERROR: Service not defined for start session event.");
    }
}

void PKMetrics::startCRMSession(const CTrackingNotificationData& data) {
    PKDebug::log(CHANNEL_TRACK, "Starting session with CRM: {}, {}, {}", data.appTrackingID(), data.appVersion(),
                 data.userID());
    if (mCRM) {
        // The back-end stays, with the events that it still holds, each under the player who played it; what comes
        // from now on is the new login's. The page of a browser build knows its player by itself.
        if (auto* mobile = dynamic_cast<CRMAirQuillon*>(mCRM.get()))
            mobile->setUserId(data.userID.optional());
        return;
    }
    // Both checks apply to the first session alone, since a running back-end has returned above. A
    // negative environment counts as not set.
    if (!mCRMDevice) {
        throw std::logic_error("CRM Metrics: Trying to start session in CRM without having defined the CRMDevice to be "
                               "used. Please do it via the setCRMDeviceType() method.");
    }
    if (mCRMEnvironment < 0) {
        throw std::logic_error("CRM Metrics: Trying to start session in CRM without having defined the CRMEnvironment "
                               "Type to be used. Please do it via the setCRMEnvironmentType() method.");
    }
    const auto makeBackEnd = CRMMetricsFactory::getClass(*mCRMDevice);
    // The factory has already logged the unknown kind. mCRM stays empty, so the next login tries
    // again.
    if (!makeBackEnd)
        return;

    auto backEnd = makeBackEnd();
    // The two kinds need different set-up that CRMMetrics does not offer, hence the casts. Just
    // one of them succeeds.
    if (auto* browser = dynamic_cast<CRMExternalConnector*>(backEnd.get()))
        browser->setExternalConnector(getExternalConnector());
    if (auto* mobile = dynamic_cast<CRMAirQuillon*>(backEnd.get())) {
        mobile->init(trackingPlatform(flashVars().get("build_platform").toText()), mCRMEnvironment,
                     toInt(parseNumber(data.appTrackingID())), data.userID.optional(),
                     flashVars().get("locale").toOptionalText());
    }
    // Stored last: if init throws, mCRM stays empty and no half-built back-end receives events.
    mCRM = std::move(backEnd);
}

void PKMetrics::track(CTrackingNotificationData& data) {
    // Services named with an event are kept for its name. If "buy" comes once with GA, a later
    // "buy" without services still goes to GA.
    if (data.event.isSet() && data.services.isSet())
        subscribeEvent(data.event(), data.services());
    const Metric metric{.group = data.group().empty() ? GROUP_DEFAULT : data.group(),
                        .event = data.event.optional(),
                        .label = data.label.optional(),
                        .product = data.product.optional(),
                        .productDetail = data.productDetail.optional(),
                        .gameCurrencyDelta = static_cast<std::int32_t>(data.gameCurrencyDelta()),
                        .paidCurrencyDelta = static_cast<std::int32_t>(data.paidCurrencyDelta())};
    // The task's own params are handed on by reference, and the CRM path may add to them.
    sendMetric(metric, data.params());
}

void PKMetrics::sendMetric(const Metric& metric, ValueMap& params) {
    if (!VelumarConfiguration::mUseMetrics)
        return;
    // An event not seen before gets an empty entry here, which orDefault turns into the default
    // service. The loop runs over a copy, so the stored entry stays empty.
    for (const int service : orDefault(eventHash()[shown(metric.event)])) {
        if (service == METRICS_CRM)
            sendMetricCRM(metric, params);
        else if (service == METRICS_GA)
            sendMetricGA(metric, 0);
        else if (service == METRICS_FLURRY)
            sendMetricFlurry(metric, flurryParams(metric, params));
        else
            PKDebug::log(CHANNEL_TRACK, "*ERROR: Event without metrics service: {}", shown(metric.event));
    }
}

void PKMetrics::sendMetricCRM(const Metric& metric, ValueMap& params) {
    // The changes come from the metric, but the balances are read now, at sending. The real
    // currency change is not set and stays 0.
    const CurrencyChange change{.gameCurrencyDelta = metric.gameCurrencyDelta,
                                .gameCurrencyBalance = getGameCurrency(metric.product),
                                .paidCurrencyDelta = metric.paidCurrencyDelta,
                                .paidCurrencyBalance = getPremiumCurrency()};
    // Traced ahead of the check for a back-end, so the log shows dropped events too.
    traceEvent(metric, change, params);
    if (!mCRM) {
        PKDebug::traceCh(CHANNEL_TRACK, "ERROR: CRM metrics engine has not been setup yet. Use the "
                                        "EVENT_START_SESSION to start the tracking engine.");
    } else if (metric.group == GROUP_SESSION_STARTED) {
        mCRM->wcrmTrackSessionStarted();
    } else if (metric.group == GROUP_ECONOMY) {
        mCRM->wcrmTrackEconomy(metric.event, metric.label, metric.product, metric.productDetail, change);
    } else if (metric.group == GROUP_LEVELUP) {
        mCRM->wcrmTrackLevelUp(getLevel());
    } else if (metric.group == GROUP_SOCIAL_SEND) {
        mCRM->wcrmSocialSend(metric.event, metric.product, metric.productDetail);
    } else {
        // Custom events have no arguments for product and currencies, so these go into the params.
        // A service later in the event's list sees them as well.
        params.set(quillon::PARAMS::PRODUCT, metric.product);
        params.set(quillon::PARAMS::PRODUCT_DETAIL, metric.productDetail);
        change.writeTo(params);
        mCRM->wcrmCustomEvent(metric.group, metric.event, metric.label, params);
    }
}

void PKMetrics::sendMetricGA(const Metric& metric, double value) {
    if (VelumarConfiguration::mGAEnabled) {
        // Whether a tracker exists is left to GAMetrics, and its answer is not used.
        GAMetrics::getInstance().registerEvent(metric.group, shown(metric.event), shown(metric.label), value,
                                               isGoal(metric));
    }
}

void PKMetrics::sendMetricFlurry(const Metric& metric, const ValueMap& params) {
    if (mFlurry) {
        mFlurry->sendEvent(shown(metric.event), params);
        return;
    }
    PKDebug::log(CHANNEL_TRACK,
                 "\nERROR: Attempt to send tracking event to Flurry failed because the session has not been started. "
                 "{} | {}",
                 shown(metric.event), shown(metric.label));
    // The dropped event is still written to the log with its params.
    FlurryMetrics::traceEvent(shown(metric.event), params);
}

} // namespace vespry
