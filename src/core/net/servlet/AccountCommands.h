#pragma once

#include "core/net/platform/GameSettings.h"
#include "core/net/servlet/ServerCommand.h"

#include <string>

// The servlets that tie platform identities to game accounts.
namespace vespry {

/// Gives the identity's account as {userId, token}, or {} when it has none.
struct WhoisCommand final : ServerCommand {
    WhoisCommand(std::string servlet, const PlatformSettings& identity, URLListeners listeners = {});
};

/// Gives {userId, token} of a new account for the identity.
struct CreateAccountCommand final : ServerCommand {
    CreateAccountCommand(std::string servlet, const PlatformSettings& identity, URLListeners listeners = {});
};

/// Gives a new device identity as {id, token}.
struct GenerateIdCommand final : ServerCommand {
    GenerateIdCommand(std::string servlet, const std::string& platform, URLListeners listeners = {});
};

/// Makes the identity a key to the account.
struct AddMappingCommand final : ServerCommand {
    AddMappingCommand(std::string servlet, const PlatformSettings& target, bool force, const GameSettings& account,
                      URLListeners listeners = {});
};

struct RemoveMappingCommand final : ServerCommand {
    RemoveMappingCommand(std::string servlet, const PlatformSettings& target, const GameSettings& account,
                         URLListeners listeners = {});
};

/// Moves the progress of one identity's account to another's.
struct TransferProfileCommand final : ServerCommand {
    TransferProfileCommand(std::string servlet, const PlatformSettings& source, const PlatformSettings& target,
                           URLListeners listeners = {});
};

} // namespace vespry
