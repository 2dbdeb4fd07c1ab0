#pragma once

#include "base/Value.h"

#include <optional>
#include <string_view>

namespace vespry {

/// What the flow, the build tokens and the screens ask of the connector to the game server. Everything else goes to
/// it as tasks.
class IExternalConnector {
public:
    virtual ~IExternalConnector() = default;

    /// Whether the login to the game server is complete.
    virtual bool isLogged() const = 0;
    /// Whether the game session has sent everything and heard every answer, so that a login may replace it without
    /// losing anything. Where it has not, `SERVER_SESSION_DRAIN` has it finish, and `SERVER_SESSION_DRAINED` tells
    /// the end.
    virtual bool isSessionSettled() const { return true; }
    virtual bool isLoggedWith(std::string_view platform) const = 0;
    virtual void setRequestsEnabled(bool enabled) = 0;
    /// Takes the oldest reply queued under that name.
    virtual std::optional<Value> popQueuedMessage(std::string_view name) = 0;
    /// Called once, when the player first reaches the lobby.
    virtual void flashReady() = 0;
    /// Asks the host page of a browser build for a task; false when there is no page to take it.
    virtual bool requestTask(std::string_view task, const Value& data = {}) = 0;
};

} // namespace vespry
