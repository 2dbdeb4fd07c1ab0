/*
 * Builds the commands for GameService and attaches the callers' listeners to the event types that
 * can end them.
 */
#include "core/net/game/GameCommands.h"

#include "core/net/game/GameService.h"

#include <utility>

namespace vespry {

GameCommand::GameCommand(Value params) : NetworkCommand(serviceClass<GameService>), mParams(std::move(params)) {}

ActionGameCommand::ActionGameCommand(std::string action, Value args, bool immediate, URLListener onMessage,
                                     SessionListener onLogout)
    : GameCommand(std::move(args)), mAction(std::move(action)), mImmediate(immediate) {
    addListener(NetworkServiceEvent::MESSAGE_RECEIVED, std::move(onMessage));
    // One listener serves both ways of losing the session; it is copied here because the next line
    // moves it away.
    addListener(SessionEvent::REPLACED, onLogout);
    addListener(SessionEvent::LOGOUT, std::move(onLogout));
}

LoginGameCommand::LoginGameCommand(Value args, ValueMap& startParameters, SessionListener onLogin,
                                   const SessionListener& onFailure)
    : GameCommand(std::move(args)), mStartParameters(startParameters) {
    addListener(SessionEvent::LOGIN, std::move(onLogin));
    // Whichever of the three ends the login, the same failure listener hears of it.
    for (const std::string_view type : {SessionEvent::LOGOUT, SessionEvent::TIMEOUT, SessionEvent::ERROR})
        addListener(type, onFailure);
}

} // namespace vespry
