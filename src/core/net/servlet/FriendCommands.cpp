/*
 * Builds the query variables for the neighbour, gift and inbox servlets. Each constructor passes
 * its own variables, if it has any, through withAccount, which adds the account's uid and token,
 * and gives the result to ServerCommand with the servlet's name and the listeners. Maps of
 * generated requests are written as JSON first, so that each travels as one text variable.
 */
#include "core/net/servlet/FriendCommands.h"

#include "base/Json.h"
#include "core/net/servlet/AccountCall.h"

#include <utility>

namespace vespry {

GetNeighboursCommand::GetNeighboursCommand(std::string servlet, const GameSettings& account, URLListeners listeners)
    : ServerCommand(std::move(servlet), withAccount(account, {{"platform", account.getLoggedPlatform()}}),
                    std::move(listeners)) {}

GetWhiteListCommand::GetWhiteListCommand(std::string servlet, const std::string& sku, const GameSettings& account,
                                         URLListeners listeners)
    : ServerCommand(std::move(servlet), withAccount(account, {{"sku", sku}}), std::move(listeners)) {}

GetInboxCommand::GetInboxCommand(std::string servlet, const GameSettings& account, URLListeners listeners)
    : ServerCommand(std::move(servlet), withAccount(account), std::move(listeners)) {}

// AcceptNeighbourCommand and IgnoreNeighbourCommand inherit this constructor and send the same
// variables, so the servlet name alone tells the server which answer was given.
NeighbourReplyCommand::NeighbourReplyCommand(std::string servlet, const std::string& requestId,
                                             const std::string& senderPlatformId, const GameSettings& account,
                                             URLListeners listeners)
    : ServerCommand(std::move(servlet),
                    withAccount(account, {{"requestId", requestId}, {"senderPlatformId", senderPlatformId}}),
                    std::move(listeners)) {}

// Here requestId carries the whole list of recipients: for "12" and "34" it is "12,34", in one
// variable.
AddNeighbourCommand::AddNeighbourCommand(std::string servlet, const std::string& recipients,
                                         const ValueMap& generatedRequests, const GameSettings& account,
                                         URLListeners listeners)
    : ServerCommand(
          std::move(servlet),
          withAccount(account, {{"requestId", recipients}, {"generatedRequests", Json::write(generatedRequests)}}),
          std::move(listeners)) {}

// The variable is requestIds even for one id, whereas the neighbour calls use requestId, so the
// names cannot be swapped between the two.
AcceptGiftCommand::AcceptGiftCommand(std::string servlet, const std::string& sku, const std::string& requestId,
                                     const GameSettings& account, URLListeners listeners)
    : ServerCommand(std::move(servlet), withAccount(account, {{"sku", sku}, {"requestIds", requestId}}),
                    std::move(listeners)) {}

IgnoreGiftCommand::IgnoreGiftCommand(std::string servlet, const std::string& requestId, const GameSettings& account,
                                     URLListeners listeners)
    : ServerCommand(std::move(servlet), withAccount(account, {{"requestIds", requestId}}), std::move(listeners)) {}

// Unlike in AddNeighbourCommand, the recipients go under requestIds, next to the sku of the gift.
SendGiftCommand::SendGiftCommand(std::string servlet, const std::string& sku, const std::string& recipients,
                                 const ValueMap& generatedRequests, const GameSettings& account, URLListeners listeners)
    : ServerCommand(std::move(servlet),
                    withAccount(account, {{"sku", sku},
                                          {"requestIds", recipients},
                                          {"generatedRequests", Json::write(generatedRequests)}}),
                    std::move(listeners)) {}

} // namespace vespry
