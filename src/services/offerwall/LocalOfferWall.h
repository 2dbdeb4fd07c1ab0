#pragma once

#include "base/Log.h"
#include "services/offerwall/OfferWall.h"

namespace vespry {

/// Stands in for the offer wall: it has no offers, and says so in the log.
class LocalOfferWall : public OfferWall {
public:
    void connect(const std::string& appId, const std::string&) override {
        Log::write("offer wall: connected for " + appId);
    }
    void showDisplayAd() override { Log::write("offer wall: an advertisement would show now"); }
};

} // namespace vespry
