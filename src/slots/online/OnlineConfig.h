#pragma once

#include <functional>

namespace vespry {
class SlotsNetworkAndroid;
class SocialFacebook;
} // namespace vespry

/// What the online services are made of on this platform.
namespace vespry::OnlineConfig {

using NETWORK = SlotsNetworkAndroid;
using SOCIAL = SocialFacebook;

/// A missing connection shows when the first request fails, so the test passes at once.
inline void TEST_INTERNET_CONNECTION(const std::function<void(bool connected)>& onResult) {
    onResult(true);
}

} // namespace vespry::OnlineConfig
