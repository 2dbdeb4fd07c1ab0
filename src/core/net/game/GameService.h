#pragma once

#include "base/Lifetime.h"
#include "core/net/router/NetworkService.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>

namespace vespry {

class ActionGameCommand;
class GameSettings;
class LoginGameCommand;
class Server;
struct ServerEvent;

/// Serves the game protocol's commands. Each login gets an engine of its own; results go to the waiting commands by
/// order alone, oldest first.
class GameService final : public NetworkService {
public:
    explicit GameService(Network& network);
    ~GameService() override;

    void update(int elapsedMs) override;
    /// Results are still to come for actions that the server may have run already.
    bool awaitsPostedResults() const;
    /// The current session has sent everything it was given and heard every answer, or can send nothing more.
    bool isSettled() const;
    /// Makes the current session send what it holds at once, since a login is about to replace it.
    void drain();

private:
    void onCommand(const CommandPtr& command) override;
    void login(const std::shared_ptr<LoginGameCommand>& command);
    void action(const std::shared_ptr<ActionGameCommand>& command);
    void onServerResponse(const ServerEvent& event);
    void onSessionEvent(const SessionEvent& event);
    void finishOldest(const NetworkEvent& event);

    GameSettings& mSettings;
    std::unique_ptr<Server> mServer;
    std::optional<std::string> mLoginPlatform;
    std::deque<CommandPtr> mCommands;
    Lifetime mLifetime;
};

} // namespace vespry
