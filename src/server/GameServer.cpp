/*
 * Builds the backend, then the controls that refer to it, then the listener that hands each
 * request to the backend. Stopping clears the faults and drops the listener alone, so a later
 * start goes on with the same backend.
 */
#include "server/GameServer.h"

#include "server/Backend.h"
#include "server/Controls.h"
#include "server/accounts/Secrets.h"
#include "server/http/HttpServer.h"

#include <fmt/format.h>

namespace vespry::server {

GameServer::GameServer(ServerOptions options) : mOptions(std::move(options)) {
    constexpr std::size_t SALT_LENGTH = 20;
    if (mOptions.salt.empty())
        mOptions.salt = Secrets::randomText().substr(0, SALT_LENGTH);
    mBackend = std::make_unique<Backend>(mOptions);
    mControls = std::make_unique<Controls>(*mBackend);
    startListening();
}

GameServer::~GameServer() {
    stopListening();
}

std::string GameServer::baseUrl() const {
    // A colon marks an IPv6 address, which needs brackets to keep it apart from the port: "::1"
    // becomes "[::1]".
    const bool isIpv6 = mOptions.host.find(':') != std::string::npos;
    return fmt::format("http://{}:{}{}", isIpv6 ? "[" + mOptions.host + "]" : mOptions.host, port(), BASE_PATH);
}

void GameServer::stopListening() {
    // A held request would keep its thread, and with it the port, for ever.
    mBackend->faults().clear();
    mHttp.reset();
}

void GameServer::startListening() {
    if (mHttp)
        return;
    mHttp = std::make_unique<HttpServer>(
        mOptions.host, mOptions.port, [this](const Request& request) { return mBackend->answer(request); },
        mOptions.requestDeadline);
    // Keeps the port really bound, so that after a start with 0 a restart asks for the same one.
    mOptions.port = mHttp->port();
}

} // namespace vespry::server
