/*
 * Starts each servlet call at once and keeps it in a list until an update finds it no longer under
 * way.
 */
#include "core/net/servlet/ServerService.h"

#include "core/net/http/ClientHeaders.h"
#include "core/net/router/Network.h"
#include "core/net/servlet/ServerCommand.h"

namespace vespry {

ServerService::ServerService(Network& network) : NetworkService(network), mSettings(network.platforms().game()) {}

void ServerService::update(int) {
    std::erase_if(mCalls, [](const auto& call) { return !call->isUnderWay(); });
}

void ServerService::onCommand(const CommandPtr& command) {
    const auto call = std::dynamic_pointer_cast<ServerCommand>(command);
    if (!call) {
        // A command of another type gets no event; its listeners are just dropped.
        command->dispose();
        return;
    }
    // Stored before execute, so the service already owns the call when the request starts.
    mCalls.push_back(call);
    call->execute(mSettings.getServerURL().value_or(""),
                  clientHeaders(mSettings.getVersion().value_or(""), mSettings.getBuildPlatform().value_or("")));
}

} // namespace vespry
