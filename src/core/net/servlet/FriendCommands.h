#pragma once

#include "core/net/platform/GameSettings.h"
#include "core/net/servlet/ServerCommand.h"

#include <string>

// The servlets of neighbours, gifts and the inbox. A list of recipients is their ids joined by ",", and
// `generatedRequests` maps "REQUEST_RECIPIENT" to each recipient.
namespace vespry {

/// Gives the lists of friends on the platform that the account logged in through.
struct GetNeighboursCommand final : ServerCommand {
    GetNeighboursCommand(std::string servlet, const GameSettings& account, URLListeners listeners = {});
};

/// Gives, by platform, who may receive the gift.
struct GetWhiteListCommand final : ServerCommand {
    GetWhiteListCommand(std::string servlet, const std::string& sku, const GameSettings& account,
                        URLListeners listeners = {});
};

/// Gives {gifts, neighbours}.
struct GetInboxCommand final : ServerCommand {
    GetInboxCommand(std::string servlet, const GameSettings& account, URLListeners listeners = {});
};

/// The player's answer to someone who asks to be a neighbour.
struct NeighbourReplyCommand : ServerCommand {
    NeighbourReplyCommand(std::string servlet, const std::string& requestId, const std::string& senderPlatformId,
                          const GameSettings& account, URLListeners listeners = {});
};

struct AcceptNeighbourCommand final : NeighbourReplyCommand {
    using NeighbourReplyCommand::NeighbourReplyCommand;
};

struct IgnoreNeighbourCommand final : NeighbourReplyCommand {
    using NeighbourReplyCommand::NeighbourReplyCommand;
};

struct AddNeighbourCommand final : ServerCommand {
    AddNeighbourCommand(std::string servlet, const std::string& recipients, const ValueMap& generatedRequests,
                        const GameSettings& account, URLListeners listeners = {});
};

/// Gives {sku: "SKU#AMOUNT", giftBackAvailable}.
struct AcceptGiftCommand final : ServerCommand {
    AcceptGiftCommand(std::string servlet, const std::string& sku, const std::string& requestId,
                      const GameSettings& account, URLListeners listeners = {});
};

struct IgnoreGiftCommand final : ServerCommand {
    IgnoreGiftCommand(std::string servlet, const std::string& requestId, const GameSettings& account,
                      URLListeners listeners = {});
};

struct SendGiftCommand final : ServerCommand {
    SendGiftCommand(std::string servlet, const std::string& sku, const std::string& recipients,
                    const ValueMap& generatedRequests, const GameSettings& account, URLListeners listeners = {});
};

} // namespace vespry
