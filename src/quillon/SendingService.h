#pragma once

#include "base/Lifetime.h"
#include "quillon/Queue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace quillon {

/// Base addresses, each ending in "/".
struct ServiceAddresses {
    std::string tracking;
    std::string time;
};

/// Sends records as signed requests, oldest first, once it is online and has both the player's key and the server's
/// time. Records that had to wait leave with the next one. Nothing is ever tried twice: tracking must not cost the game
/// anything.
class SendingService {
public:
    /// Asks for the time and the key at once.
    SendingService(int platformId, const std::string& playerId, ServiceAddresses addresses);

    void queueMessage(std::shared_ptr<Tracking> record);

private:
    void requestTime();
    void requestKey(int platformId, const std::string& playerId);
    void probeService();
    void send(Tracking& record);
    /// `onBody` hears only of a reply with status 200.
    void get(std::string url, double timeoutMs, std::function<void(const std::string&)> onBody);

    ServiceAddresses mAddresses;
    Queue mQueue;
    std::optional<std::string> mKey;
    /// The device's clock less the server's, in seconds.
    std::optional<std::int64_t> mOffset;
    bool mOnline = true;
    int mMessageCounter = 0;
    vespry::Lifetime mLifetime;
};

} // namespace quillon
