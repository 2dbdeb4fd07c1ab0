#include "server/Backend.h"

#include "base/Log.h"
#include "server/GameServer.h"
#include "server/accounts/AccountRoutes.h"
#include "server/game/Protocol.h"
#include "server/social/FriendRoutes.h"
#include "server/social/Pictures.h"
#include "server/social/SocialNetwork.h"
#include "server/store/Store.h"
#include "server/tracking/Tracking.h"

namespace vespry::server {

Backend::Backend(const ServerOptions& options) : mWorld(options) {
    AccountRoutes::addTo(mRouter);
    Protocol::addTo(mRouter);
    FriendRoutes::addTo(mRouter);
    SocialNetwork::addTo(mRouter);
    Pictures::addTo(mRouter, options.gameDataDir / "server");
    Store::addTo(mRouter);
    Tracking::addTo(mRouter);
}

Response Backend::answer(const Request& request) {
    return mFaults.pass(request, [&] { return route(request); });
}

Millis Backend::now() {
    const std::lock_guard lock(mMutex);
    return mWorld.clock.now();
}

Response Backend::route(const Request& request) {
    try {
        const Router::Handler& handler = mRouter.find(request);
        return transact([&](World& world) { return handler(world, request); });
    } catch (const Refusal& refusal) {
        return refusal.response();
    } catch (const std::exception& error) {
        // The transaction is undone, so the client may safely send the request again.
        Log::error("server: {} failed: {}", request.route, error.what());
        return Response::error(Status::INTERNAL_ERROR, "internal error");
    }
}

} // namespace vespry::server
