/*
 * Builds the query variables of the account servlets and hands them to ServerCommand with the
 * servlet's name and the listeners. withIdentity adds a platform identity under a key of the
 * caller's choice, and withAccount adds the uid and token of a game account. Where a call needs
 * more than one of these, they nest, the outer one adding to the map that the inner one has
 * filled.
 */
#include "core/net/servlet/AccountCommands.h"

#include "core/net/servlet/AccountCall.h"

#include <utility>

namespace vespry {

namespace {

// The key is also the prefix of the other two names: "srcPlatform" gives srcPlatform,
// srcPlatformId and srcPlatformToken. The Token names must stay in step with SECRET_KEYS in
// ServerCommand.cpp, or the tokens would show up in the trace.
ValueMap withIdentity(const std::string& key, const PlatformSettings& identity, ValueMap params = {}) {
    params.set(key, identity.getPlatform());
    params.set(key + "Id", identity.getUserId());
    params.set(key + "Token", identity.getToken());
    return params;
}

} // namespace

WhoisCommand::WhoisCommand(std::string servlet, const PlatformSettings& identity, URLListeners listeners)
    : ServerCommand(std::move(servlet), withIdentity("platform", identity), std::move(listeners)) {}

CreateAccountCommand::CreateAccountCommand(std::string servlet, const PlatformSettings& identity,
                                           URLListeners listeners)
    : ServerCommand(std::move(servlet), withIdentity("platform", identity), std::move(listeners)) {}

GenerateIdCommand::GenerateIdCommand(std::string servlet, const std::string& platform, URLListeners listeners)
    : ServerCommand(std::move(servlet), {{"platform", platform}}, std::move(listeners)) {}

AddMappingCommand::AddMappingCommand(std::string servlet, const PlatformSettings& target, bool force,
                                     const GameSettings& account, URLListeners listeners)
    : ServerCommand(std::move(servlet),
                    withAccount(account, withIdentity("targetPlatform", target, {{"force", force}})),
                    std::move(listeners)) {}

RemoveMappingCommand::RemoveMappingCommand(std::string servlet, const PlatformSettings& target,
                                           const GameSettings& account, URLListeners listeners)
    : ServerCommand(std::move(servlet), withAccount(account, withIdentity("targetPlatform", target)),
                    std::move(listeners)) {}

// The two prefixes keep the identities apart in one map, six variables in all; no uid goes with
// them.
TransferProfileCommand::TransferProfileCommand(std::string servlet, const PlatformSettings& source,
                                               const PlatformSettings& target, URLListeners listeners)
    : ServerCommand(std::move(servlet), withIdentity("targetPlatform", target, withIdentity("srcPlatform", source)),
                    std::move(listeners)) {}

} // namespace vespry
