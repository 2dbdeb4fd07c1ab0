/*
 * Polls the connector's queue for the named reply until one comes, then keeps it, so that asking
 * again stays true and takes no second message.
 */
#include "core/builder/ServerCommunicationToken.h"

#include "base/Json.h"
#include "core/net/IExternalConnector.h"

#include <utility>

namespace vespry {

ServerCommunicationToken::ServerCommunicationToken(IExternalConnector* connector, Task request, std::string replyName)
    : mConnector(connector), mRequest(request), mReplyName(std::move(replyName)) {}

bool ServerCommunicationToken::externalDependencyReady() {
    if (mTaken || !mConnector)
        return mTaken;
    if (const std::optional<Value> reply = mConnector->popQueuedMessage(mReplyName)) {
        // Text that doesn't parse as JSON is kept as it came.
        mReply = reply->isText() ? Json::parse(reply->toText()).value_or(*reply) : *reply;
        mTaken = true;
    }
    return mTaken;
}

} // namespace vespry
