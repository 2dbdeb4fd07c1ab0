#pragma once

#include <string>

namespace vespry {

/// The network that shows full-screen adverts between screens.
class Adverts {
public:
    virtual ~Adverts() = default;

    virtual void startSession(const std::string& appId, const std::string& signature) = 0;
    virtual void showInterstitial() = 0;
};

} // namespace vespry
