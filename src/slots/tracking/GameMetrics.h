#pragma once

#include "core/tracking/PKMetrics.h"

namespace vespry {

/// Answers the metrics router's questions about the player, with 0 while nobody is logged in. To the tracking service,
/// coins are the paid currency and power-ups the game currency.
class GameMetrics final : public PKMetrics {
public:
    using PKMetrics::PKMetrics;

    IExternalConnector* getExternalConnector() const override;
    bool getIsFan() const override;
    int getLevel() const override;
    int getGameCurrency(const MetricText& product) const override;
    int getFriendsCount() const override;
    int getApplicationFriendsCount() const override;
    int getNeigthborsCount() const override;
    int getPremiumCurrency() const override;
    bool isGoal(const Metric&, double) const override { return false; }
};

} // namespace vespry
