#pragma once

#include <string>

namespace vespry {

/// The service that pays players in coins for taking up advertisers' offers.
class OfferWall {
public:
    virtual ~OfferWall() = default;

    virtual void connect(const std::string& appId, const std::string& secretKey) = 0;
    virtual void showDisplayAd() = 0;
};

} // namespace vespry
