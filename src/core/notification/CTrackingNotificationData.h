#pragma once

#include "core/notification/CNotificationData.h"

#include <cstdint>
#include <vector>

namespace vespry {

/// An analytics event, or the start of an analytics session.
class CTrackingNotificationData final : public CNotificationData {
public:
    /// The back-ends to report to.
    Property<std::vector<int>> services{this, "services"};
    Text group{this, "group"};
    Text event{this, "event"};
    Text label{this, "label"};
    Text product{this, "product"};
    Text productDetail{this, "product_detail"};
    Property<std::uint32_t> gameCurrencyDelta{this, "gameCurrencyDelta"};
    Property<std::uint32_t> paidCurrencyDelta{this, "paidCurrencyDelta"};

    Text appTrackingID{this, "appTrackingID"};
    Text appVersion{this, "appVersion"};
    Text userID{this, "userID"};

    /// Further parameters, to be filled in place. The reference lasts until another entry is set.
    ValueMap& params() { return values["params"].editMap(); }
    const ValueMap& params() const { return values.get("params").map(); }

private:
    void setDefaults() override {
        gameCurrencyDelta = 0;
        paidCurrencyDelta = 0;
    }
};

} // namespace vespry
