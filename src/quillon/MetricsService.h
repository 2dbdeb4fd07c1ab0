#pragma once

#include "quillon/SendingService.h"
#include "quillon/Tracking.h"

#include <memory>
#include <string>
#include <vector>

namespace quillon {

/// The library's front: turns events into records of one player and queues them. The player's id comes from the
/// device's hardware address, so it outlasts a new installation, which is reported once.
class MetricsService {
public:
    /// Throws `std::invalid_argument` for a value that the service would not accept.
    MetricsService(const std::string& platform, const std::string& environment, int appId, const Text& appUserId,
                   const Text& locale, const ServiceAddresses& addresses);

    const std::string& retrieveUserID() const { return mDefaults.p_uid; }
    /// Files the events tracked from now on under another player of the game, as after a change of account. Those
    /// tracked before keep the player who played them, however long they wait to be sent. Throws for a missing id.
    void setAppUserId(const Text& appUserId);

    void trackLevelEvent(Text type, Text label, std::vector<Pair> extras = {});
    void trackEconomyEvent(Text type, Text label, std::vector<Pair> extras = {});
    void trackGameEvent(Text type, Text label, std::vector<Pair> extras = {});
    void trackSocialEvent(Text type, Text label, std::vector<Pair> extras = {});
    void trackCustomEvent(Text group, Text type, Text label, std::vector<Pair> extras = {});

private:
    Tracking mDefaults;
    std::unique_ptr<SendingService> mSender;
};

} // namespace quillon
