#pragma once

#include "base/Value.h"
#include "core/builder/CBuildToken.h"
#include "core/notification/Task.h"

#include <string>

namespace vespry {

class IExternalConnector;

/// A build step that waits for a reply in the connector's queue and takes it. It sends nothing: `request` is what an
/// earlier step sent, and only names the step in traces.
class ServerCommunicationToken : public CBuildToken {
public:
    ServerCommunicationToken(IExternalConnector* connector, Task request, std::string replyName);

    bool externalDependencyReady() override;
    std::string externalDependencyName() const override { return std::string(mRequest.name()); }

    /// The reply, parsed if it came as JSON text.
    const Value& getData() const { return mReply; }

private:
    IExternalConnector* mConnector;
    Task mRequest;
    std::string mReplyName;
    Value mReply;
    bool mTaken = false;
};

} // namespace vespry
