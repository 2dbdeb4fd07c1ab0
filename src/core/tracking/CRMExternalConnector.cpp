/*
 * Wraps tracking calls as "crm3" tasks for the external connector, with a command name and a list
 * of parameters whose order is fixed per command. Nothing is kept or sent later when the connector
 * is null.
 */
#include "core/tracking/CRMExternalConnector.h"

#include "core/net/IExternalConnector.h"
#include "core/tracking/PKMetricsConstants.h"

namespace vespry {

void CRMExternalConnector::wcrmTrackSessionStarted() {
    request("sessionStarted", {PKMetricsConstants::LABEL_ON_CLIENT});
}

void CRMExternalConnector::wcrmTrackEconomy(const MetricText& type, const MetricText& label, const MetricText& product,
                                            const MetricText& productDetail, const CurrencyChange& change) {
    ValueMap currencies;
    // The currency figures stay together in a map of their own, the fifth parameter.
    change.writeTo(currencies);
    request("economy", {type, label, product, productDetail, currencies});
}

void CRMExternalConnector::wcrmTrackLevelUp(int level) {
    request("levelUp", {ValueMap{{"level", level}}});
}

void CRMExternalConnector::wcrmSocialSend(const MetricText& type, const MetricText& product,
                                          const MetricText& productDetail) {
    request("socialSend", {type, product, productDetail, ""});
}

void CRMExternalConnector::wcrmCustomEvent(const std::string& group, const MetricText& type, const MetricText& label,
                                           ValueMap& params) {
    // The label travels inside the map, not in the list, and this writes to the caller's map.
    params.set("user_action", label);
    request("event", {group, type, params});
}

// Level 7 arrives as command "levelUp" with params [{"level": 7}].
void CRMExternalConnector::request(const char* command, ValueList params) {
    if (mConnector)
        mConnector->requestTask("crm3", ValueMap{{"command", command}, {"params", std::move(params)}});
}

} // namespace vespry
