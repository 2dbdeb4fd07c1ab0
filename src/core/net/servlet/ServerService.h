#pragma once

#include "core/net/router/NetworkService.h"

#include <memory>
#include <vector>

namespace vespry {

class GameSettings;
class ServerCommand;

/// Runs servlet calls as soon as they are sent, any number side by side.
class ServerService final : public NetworkService {
public:
    explicit ServerService(Network& network);

    void update(int elapsedMs) override;

private:
    void onCommand(const CommandPtr& command) override;

    const GameSettings& mSettings;
    std::vector<std::shared_ptr<ServerCommand>> mCalls;
};

} // namespace vespry
