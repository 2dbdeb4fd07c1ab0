#pragma once

#include "core/builder/CBuildToken.h"
#include "core/net/IExternalConnector.h"

namespace vespry {

/// A build step that waits until the player is logged in to the game server.
class CLoginToken : public CBuildToken {
public:
    explicit CLoginToken(const IExternalConnector* connector) : mConnector(connector) {}

    bool externalDependencyReady() override { return mConnector && mConnector->isLogged(); }
    std::string externalDependencyName() const override { return "login"; }

private:
    const IExternalConnector* mConnector;
};

} // namespace vespry
