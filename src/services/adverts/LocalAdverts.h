#pragma once

#include "base/Log.h"
#include "services/adverts/Adverts.h"

namespace vespry {

/// Stands in for the advert network: it has nothing to show, and says so in the log.
class LocalAdverts : public Adverts {
public:
    void startSession(const std::string& appId, const std::string&) override {
        Log::write("adverts: started for " + appId);
    }
    void showInterstitial() override { Log::write("adverts: an interstitial would show now"); }
};

} // namespace vespry
