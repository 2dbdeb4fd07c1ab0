#pragma once

#include "core/tracking/CRMMetrics.h"

namespace vespry {

class IExternalConnector;

/// The tracking back-end of browser builds: it leaves each call to the script of the page that hosts the game.
class CRMExternalConnector final : public CRMMetrics {
public:
    /// Without one, events are dropped.
    void setExternalConnector(IExternalConnector* connector) { mConnector = connector; }
    IExternalConnector* getExternalConnector() const { return mConnector; }

    void wcrmTrackSessionStarted() override;
    void wcrmTrackEconomy(const MetricText& type, const MetricText& label, const MetricText& product,
                          const MetricText& productDetail, const CurrencyChange& change) override;
    void wcrmTrackLevelUp(int level) override;
    void wcrmSocialSend(const MetricText& type, const MetricText& product, const MetricText& productDetail) override;
    void wcrmCustomEvent(const std::string& group, const MetricText& type, const MetricText& label,
                         ValueMap& params) override;

private:
    void request(const char* command, ValueList params);

    IExternalConnector* mConnector = nullptr;
};

} // namespace vespry
