#pragma once

#include "core/tracking/CRMMetrics.h"
#include "quillon/MetricsService.h"

#include <optional>

namespace vespry {

/// The tracking back-end of devices: each call becomes one event of the tracking library.
class CRMAirQuillon final : public CRMMetrics {
public:
    /// Must come first. Throws what the library refuses.
    void init(const std::string& platform, int environment, int appId, const MetricText& userId,
              const MetricText& locale);
    const std::string& getCRMUserID() const { return mService.value().retrieveUserID(); }
    /// The player of the game whom the events from now on belong to.
    void setUserId(const MetricText& userId) { mService.value().setAppUserId(userId); }

    void wcrmTrackSessionStarted() override;
    void wcrmTrackEconomy(const MetricText& type, const MetricText& label, const MetricText& product,
                          const MetricText& productDetail, const CurrencyChange& change) override;
    void wcrmTrackLevelUp(int level) override;
    void wcrmSocialSend(const MetricText& type, const MetricText& product, const MetricText& productDetail) override;
    void wcrmCustomEvent(const std::string& group, const MetricText& type, const MetricText& label,
                         ValueMap& params) override;

private:
    std::optional<quillon::MetricsService> mService;
};

} // namespace vespry
