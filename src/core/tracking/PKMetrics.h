#pragma once

#include "base/Numbers.h"
#include "core/tracking/CRMMetrics.h"
#include "core/tracking/FlurryMetrics.h"
#include "core/tracking/IMetricsRouter.h"
#include "services/analytics/MobileAnalytics.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vespry {

class CTrackingNotificationData;
class IExternalConnector;

/// One thing that happened, as the router hands it to the back-ends.
struct Metric {
    std::string group = "Custom";
    MetricText event;
    MetricText label;
    MetricText product;
    MetricText productDetail;
    int gameCurrencyDelta = 0;
    int paidCurrencyDelta = 0;
};

/// The receiver of all tracking tasks. It remembers which back-ends each event name goes to, and passes events on with
/// what the game, its heir, tells it about the player. It never queues and never retries.
class PKMetrics : public IMetricsRouter {
public:
    enum Service { METRICS_CRM, METRICS_GA, METRICS_BA, METRICS_FLURRY, DEFAULT_SERVICE = METRICS_CRM };
    enum Environment { CRM_ENV_DEV, CRM_ENV_STAGE, CRM_ENV_PROD };

    // An event of one of the first four groups has a call of its own at the tracking back-end.
    static constexpr char GROUP_SESSION_STARTED[] = "SessionStarted";
    static constexpr char GROUP_ECONOMY[] = "Economy";
    static constexpr char GROUP_LEVELUP[] = "LevelUp";
    static constexpr char GROUP_SOCIAL_SEND[] = "SocialSend";
    static constexpr char GROUP_SOCIAL_CLICK[] = "SocialClick";
    static constexpr char GROUP_CUSTOM[] = "Custom";
    static constexpr const char* GROUP_DEFAULT = GROUP_CUSTOM;

    static constexpr char USER_ACTION_ECONOMY_STARTED[] = "Started";
    static constexpr char USER_ACTION_ECONOMY_CANCELLED[] = "Cancelled";
    static constexpr char USER_ACTION_ECONOMY_CONFIRMED[] = "Confirmed";
    static constexpr char USER_ACTION_SOCIAL_STARTED[] = "Started";
    static constexpr char USER_ACTION_SOCIAL_SENT[] = "Sent";
    static constexpr char USER_ACTION_SOCIAL_CLICKED[] = "Clicked";
    static constexpr char USER_ACTION_SOCIAL_CANCELLED[] = "Cancelled";

    explicit PKMetrics(std::unique_ptr<MobileAnalytics> analytics);

    std::string getName() const override { return "PKMetrics"; }
    void setCRMDevice(const std::string& kind) override { mCRMDevice = kind; }
    void setCRMEnvironment(int environment) override { mCRMEnvironment = environment; }
    std::optional<std::string> getCRMUserID() const override;

    /// An empty list stands for the default service.
    void subscribeEvent(const std::string& event, std::vector<int> services);
    /// A custom event writes the product and the currencies into `params`.
    void sendMetric(const Metric& metric, ValueMap& params);
    void sendMetricGA(const Metric& metric, double value = NOT_A_NUMBER);
    void sendMetricFlurry(const Metric& metric, const ValueMap& params);

    void addTime(double milliseconds) { mAccumulatedMs += milliseconds; }
    /// In whole seconds.
    int getAccumulatedTime() const { return toInt(mAccumulatedMs / 1000); }
    void addPremiumCurrencySpent(int amount) { mPremiumCurrencySpent += amount; }
    int getPremiumCurrencySpent() const { return mPremiumCurrencySpent; }
    void addGameProgressValue(int amount) { mGameProgressValue += amount; }
    int getGameProgressValue() const { return mGameProgressValue; }
    /// Milliseconds since the first event was bound or sent.
    std::int64_t getGameTime() const;

    virtual IExternalConnector* getExternalConnector() const = 0;
    virtual bool getIsFan() const = 0;
    virtual int getLevel() const = 0;
    virtual int getGameCurrency(const MetricText& product) const = 0;
    virtual int getFriendsCount() const = 0;
    virtual int getApplicationFriendsCount() const = 0;
    virtual int getNeigthborsCount() const = 0;
    virtual int getPremiumCurrency() const = 0;
    virtual bool isGoal(const Metric& metric, double value = 0) const = 0;

private:
    void startSession(const CTrackingNotificationData& data);
    void startCRMSession(const CTrackingNotificationData& data);
    void track(CTrackingNotificationData& data);
    void sendMetricCRM(const Metric& metric, ValueMap& params);
    std::map<std::string, std::vector<int>>& eventHash();

    std::map<std::string, std::vector<int>> mEventHash;
    std::optional<std::int64_t> mGameTimeOrigin;
    double mAccumulatedMs = 0;
    int mPremiumCurrencySpent = 0;
    int mGameProgressValue = 0;

    std::optional<std::string> mCRMDevice;
    int mCRMEnvironment = -1;
    std::unique_ptr<CRMMetrics> mCRM;
    std::unique_ptr<MobileAnalytics> mAnalytics;
    std::optional<FlurryMetrics> mFlurry;
};

} // namespace vespry
