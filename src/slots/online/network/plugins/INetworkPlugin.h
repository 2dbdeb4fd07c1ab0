#pragma once

#include "core/net/router/NetworkCommand.h"
#include "core/notification/NotifyReceiver.h"

namespace vespry {

/// A part of the network facade that listens to tasks and produces commands. It never sends a command itself: the
/// facade takes at most one from it each frame.
class INetworkPlugin : public NotifyReceiver {
public:
    virtual void update() = 0;
    /// Whether its commands must wait until the game account is logged in.
    virtual bool needLogin() const = 0;
    virtual bool hasPendingCommands() const = 0;
    /// Takes the oldest.
    virtual CommandPtr getPendingCommand() = 0;
};

} // namespace vespry
