#pragma once

#include "base/Value.h"
#include "core/notification/NotifyReceiver.h"

#include <string>
#include <string_view>

namespace vespry {

/// The network as the online connector sees it. Logins start through tasks, and every answer comes back as a task.
/// Whatever is asked for while `isLogged` is false is dropped, except the fan check, which waits.
class ISlotsNetwork : public NotifyReceiver {
public:
    virtual void connect() = 0;
    /// From `SERVER_LOG_IN_RESPONSE` until a logout, or until the next game login leaves.
    virtual bool isLogged() const = 0;
    virtual void update(int elapsedMs) = 0;

    /// The result arrives as `SERVER_ON_RESPONSE` {cmd, data}.
    virtual void sendGameMessage(const std::string& action, const Value& args) = 0;
    /// The game session has sent every action and heard every answer, or can send nothing more. `SERVER_SESSION_DRAIN`
    /// has it send what it holds at once, and `SERVER_SESSION_DRAINED` {settled} tells when it has settled, or when
    /// the network has stopped waiting for it.
    virtual bool isSessionSettled() const = 0;
    virtual void sendOpenGraphAction(const std::string& action, const std::string& object, const Value& params,
                                     const std::string& environment) = 0;
    /// Whether that platform's identity is connected.
    virtual bool isLoggedWith(std::string_view platform) const = 0;

    /// Shows the feed dialog for a feed payload's publish data.
    virtual void postFeed(const Value& feed) = 0;
    /// The lists arrive as `SERVER_FRIENDS_RECEIVED` {cmd, data}.
    virtual void requestNeighbours() = 0;
    virtual void requestGiftWhiteList(const std::string& sku) = 0;
    /// The answer arrives as `SERVER_ISFAN_RECEIVED` {cmd, data}: the list of matching likes, or none on an error.
    virtual void checkIsFan() = 0;
};

} // namespace vespry
