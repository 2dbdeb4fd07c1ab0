#pragma once

#include "server/http/HttpServer.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

namespace vespry::server {

class Backend;
class Controls;

struct ServerOptions {
    /// Where the accounts are kept. It is made when missing.
    std::filesystem::path dataDir;
    /// The game's data folder, which holds "rules/", "tutorial/" and, once baked, the pictures in "server/".
    std::filesystem::path gameDataDir;
    /// What the client signs its packets with; when empty a random one is made.
    std::string salt;
    std::string host = "127.0.0.1";
    /// 0 picks a free port.
    int port = 0;
    /// A client that has not sent its request whole by then is cut off, and so is one that takes longer to take its
    /// reply.
    std::chrono::milliseconds requestDeadline = HttpServer::REQUEST_DEADLINE;
};

/// The game server, with the simulated social network, store and tracking service. It answers on threads of its own
/// from construction to destruction, inside the game's process or inside `vespry-server`.
class GameServer {
public:
    /// Throws a `ServerError` when the rules are faulty, the data directory is in use or the port is taken.
    explicit GameServer(ServerOptions options);
    ~GameServer();

    /// "http://127.0.0.1:PORT/vespry/"
    std::string baseUrl() const;
    int port() const { return mOptions.port; }
    const std::string& salt() const { return mOptions.salt; }

    /// Seeds, forced spins, faults and the clock. No route reaches them.
    Controls& controls() { return *mControls; }

    /// Finishes the requests under way and closes the port.
    void stopListening();
    /// Opens the same port again.
    void startListening();

private:
    ServerOptions mOptions;
    std::unique_ptr<Backend> mBackend;
    std::unique_ptr<Controls> mControls;
    std::unique_ptr<HttpServer> mHttp;
};

} // namespace vespry::server
