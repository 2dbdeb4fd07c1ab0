/*
 * Decides from the settings whether the game needs a server of its own, and starts it if so.
 */
#include "app/LocalServer.h"

#include "platform/Runtime.h"

namespace vespry {

std::unique_ptr<server::GameServer> startLocalServer(Runtime& runtime) {
    Settings& settings = runtime.settings();
    if (settings.offline || !settings.server.empty())
        return nullptr;
    auto local =
        std::make_unique<server::GameServer>(server::ServerOptions{.dataDir = runtime.storage().pathOf("server"),
                                                                   .gameDataDir = runtime.dataFolder(),
                                                                   .salt = settings.signingSalt});
    // Read back from the server itself, so that `wireGame`, which runs later, configures the game
    // with the address and salt in use.
    settings.server = local->baseUrl();
    settings.signingSalt = local->salt();
    return local;
}

} // namespace vespry
