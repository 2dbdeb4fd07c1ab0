/*
 * Tells the trackers about a login by sending notification tasks through the caller's sender. One
 * function opens a session for each service, the other reports a single event twice, and neither
 * keeps state between calls.
 */
#include "slots/online/network/SessionTracking.h"

#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/notification/CNotificationTask.h"
#include "core/notification/CTrackingNotificationData.h"
#include "core/notification/TaskSender.h"
#include "core/tracking/PKMetrics.h"
#include "core/tracking/PKMetricsConstants.h"
#include "slots/notification/SlotsNotificationDataFactory.h"

#include <vector>

namespace vespry::SessionTracking {

void startSessions(TaskSender& sender, const std::string& userId) {
    // Each service has its own app id and a task carries just one, so each gets a separate task;
    // version and user are the same in both.
    const auto start = [&](PKMetrics::Service service, const std::string& appId) {
        const auto session = pooled<CTrackingNotificationData>();
        session->appTrackingID = appId;
        session->services = std::vector<int>{service};
        session->appVersion = flashVars().get("game_version").toText();
        session->userID = userId;
        sender.send(CNotificationTask::TRACK_START_SESSION, session);
    };
    start(PKMetrics::METRICS_CRM, Config::APP_ID_CRM);
    start(PKMetrics::METRICS_FLURRY, Config::APP_ID_FLURRY);
}

void reportSessionStarted(TaskSender& sender) {
    const auto event = SlotsNotificationDataFactory::getTrackingNotificationObject();
    event->group = PKMetricsConstants::GROUP_SESSION_STARTED;
    event->event = PKMetricsConstants::EVENT_SESSION_STARTED;
    event->label = PKMetricsConstants::LABEL_ON_CLIENT;
    sender.send(CNotificationTask::TRACK, event);
    // The same event goes out again, now for Flurry alone. Set before the first send, this list
    // would narrow both reports to Flurry.
    event->services = std::vector<int>{PKMetrics::METRICS_FLURRY};
    sender.send(CNotificationTask::TRACK, event);
}

} // namespace vespry::SessionTracking
