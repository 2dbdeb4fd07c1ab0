#pragma once

#include "core/net/router/NetworkService.h"

#include <deque>

namespace vespry {

/// A service that serves one command at a time, oldest first, and starts at most one a frame. `onCommand` must end
/// each with exactly one `dispatch` or `dispose`: until then the queue stands still.
class NetworkQueuedService : public NetworkService {
public:
    using NetworkService::NetworkService;

    void update(int elapsedMs) override;
    void send(const CommandPtr& command) override { mCommands.push_back(command); }

protected:
    /// These three throw when no command is being served.
    NetworkCommand& currentCommand() const;
    void dispatch(const NetworkEvent& event);
    void dispose();

private:
    CommandPtr mCurrentCommand;
    std::deque<CommandPtr> mCommands;
};

} // namespace vespry
