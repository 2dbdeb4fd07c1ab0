#pragma once

#include "base/Singleton.h"
#include "services/offerwall/OfferWall.h"

#include <memory>
#include <string>
#include <utility>

namespace vespry {

/// Starts the offer wall and keeps the connection to it.
class CTapjoyManager : public Singleton<CTapjoyManager> {
public:
    void StartTapjoy(std::unique_ptr<OfferWall> service, const std::string& appId, const std::string& secretKey) {
        service->connect(appId, secretKey);
        mExtension = std::move(service);
    }

    /// Does nothing before the start.
    void ShowInterstitial() {
        if (mExtension)
            mExtension->showDisplayAd();
    }

private:
    friend class Singleton<CTapjoyManager>;
    CTapjoyManager() = default;

    std::unique_ptr<OfferWall> mExtension;
};

} // namespace vespry
