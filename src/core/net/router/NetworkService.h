#pragma once

#include "core/net/router/NetworkCommand.h"

#include <string_view>

namespace vespry {

class Network;
class PlatformSettings;

/// Serves one kind of command, as soon as it is sent. The router makes it, with the network as the only argument.
class NetworkService {
public:
    explicit NetworkService(Network& network) : mNetwork(network) {}
    NetworkService(const NetworkService&) = delete;
    NetworkService& operator=(const NetworkService&) = delete;
    virtual ~NetworkService() = default;

    virtual void update(int /*elapsedMs*/) {}
    virtual void send(const CommandPtr& command) { onCommand(command); }

protected:
    virtual void onCommand(const CommandPtr& command) = 0;
    /// Throws when the platform has no settings.
    PlatformSettings& getPlatform(std::string_view name) const;

    Network& mNetwork;
};

} // namespace vespry
