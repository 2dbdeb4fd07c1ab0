#pragma once

#include "base/Value.h"

#include <optional>
#include <string>

namespace vespry {

/// Tracking tells a missing text from an empty one.
using MetricText = std::optional<std::string>;

/// What an event did to the player's three currencies, and what is left of them.
struct CurrencyChange {
    int gameCurrencyDelta = 0;
    int gameCurrencyBalance = 0;
    int paidCurrencyDelta = 0;
    int paidCurrencyBalance = 0;
    int realCurrencyDelta = 0;

    /// Under the names that the tracking service knows.
    void writeTo(ValueMap& params) const;
};

/// The back-end that reports to our own tracking service.
class CRMMetrics {
public:
    virtual ~CRMMetrics() = default;

    virtual void wcrmTrackSessionStarted() = 0;
    virtual void wcrmTrackEconomy(const MetricText& type, const MetricText& label, const MetricText& product,
                                  const MetricText& productDetail, const CurrencyChange& change) = 0;
    virtual void wcrmTrackLevelUp(int level) = 0;
    virtual void wcrmSocialSend(const MetricText& type, const MetricText& product, const MetricText& productDetail) = 0;
    virtual void wcrmCustomEvent(const std::string& group, const MetricText& type, const MetricText& label,
                                 ValueMap& params) = 0;
};

} // namespace vespry
