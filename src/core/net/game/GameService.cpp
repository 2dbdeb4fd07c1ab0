/*
 * Runs game commands against the current Server engine and turns the engine's signals back into
 * events for those commands. A login must come first: it empties the queue, builds a new engine
 * and becomes the only waiting command. Actions then join the queue and go to the engine, and
 * finishOldest takes one command off for each result.
 */
#include "core/net/game/GameService.h"

#include "base/Json.h"
#include "base/Log.h"
#include "core/net/game/GameCommands.h"
#include "core/net/game/RTMessage.h"
#include "core/net/game/ServerEcho.h"
#include "core/net/router/Network.h"
#include "core/utils/PKDebug.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace vespry {

GameService::GameService(Network& network) : NetworkService(network), mSettings(network.platforms().game()) {}

GameService::~GameService() = default;

void GameService::update(int elapsedMs) {
    if (mServer)
        mServer->logicUpdate(elapsedMs);
}

bool GameService::awaitsPostedResults() const {
    return mServer && mServer->hasPacketOnTheWay();
}

bool GameService::isSettled() const {
    return !mServer || mServer->isSettled();
}

void GameService::drain() {
    if (mServer)
        mServer->drain();
}

void GameService::onCommand(const CommandPtr& command) {
    if (const auto loginCommand = std::dynamic_pointer_cast<LoginGameCommand>(command))
        login(loginCommand);
    else
        action(std::static_pointer_cast<ActionGameCommand>(command));
}

void GameService::login(const std::shared_ptr<LoginGameCommand>& command) {
    // What the old engine left unanswered ends with it, or it would take the new login's answer; whoever waits for
    // it is told, as at a logout, that it will not come.
    for (const CommandPtr& unanswered : std::exchange(mCommands, {command})) {
        unanswered->dispatch(SessionEvent(SessionEvent::REPLACED));
        unanswered->dispose();
    }

    // The engine is built from these parameters, so the settings have to go in first.
    ValueMap& params = command->getStartParameters();
    params.set("pelko_id", mSettings.getUserId());
    params.set("token", mSettings.getToken());
    params.set("server", mSettings.getServerURL());
    params.set("game_servlet", mSettings.getGameServlet());
    // Kept until the login succeeds; only then does onSessionEvent store it as the logged
    // platform.
    mLoginPlatform = params.get("platform").toOptionalText();

    mServer = std::make_unique<ServerEcho>(params);
    // Connected before login is called, so that none of its events is missed.
    mServer->sessionChanged.connect(mLifetime, [this](const SessionEvent& event) { onSessionEvent(event); });
    mServer->responded.connect(mLifetime, [this](const ServerEvent& event) { onServerResponse(event); });
    mServer->login(command->getParams());
}

void GameService::action(const std::shared_ptr<ActionGameCommand>& command) {
    if (!mServer || !mServer->isLogged())
        throw std::logic_error("Not logged!");
    // Queued before it is sent, so an answer that comes during the call already finds its command.
    mCommands.push_back(command);
    mServer->sendAction(command->getCommand(), command->getParams());
    if (command->isImmediate())
        mServer->sendCommand();
}

void GameService::onServerResponse(const ServerEvent& event) {
    const std::string name = event.params[Server::ACTION_NAME_PARAMETER].toText();
    const Value& result = event.params[Server::ACTION_RESULT_PARAMETER];
    if (PKDebug::enabled())
        PKDebug::log(Server::SERVER_CHANNEL, "<< {}( {} )", name, Json::write(result));
    if (mCommands.empty()) {
        Log::warning("the game server sent a result that no action asked for");
        return;
    }
    finishOldest(URLEvent(NetworkServiceEvent::MESSAGE_RECEIVED, *mCommands.front(), URLEvent::STATUS_OK,
                          std::make_shared<GameMessage>(name, result)));
}

void GameService::onSessionEvent(const SessionEvent& event) {
    // After any event but a login no waiting command will get its result, so each is finished with
    // this same event.
    if (event.type() != SessionEvent::LOGIN) {
        while (!mCommands.empty())
            finishOldest(event);
        return;
    }
    // An answer without a token leaves the stored one as it is.
    if (const auto token = event.getResponse()["token"].toOptionalText())
        mSettings.setToken(token);
    mSettings.setLoggedPlatform(mLoginPlatform);
    finishOldest(event);
}

void GameService::finishOldest(const NetworkEvent& event) {
    if (mCommands.empty())
        throw std::logic_error("Command lost!");
    // The copied pointer keeps the command alive, since the event may refer to it. Popping comes
    // before the dispatch, so a listener that starts a new login does not find the finished
    // command among the unanswered ones.
    const CommandPtr command = mCommands.front();
    mCommands.pop_front();
    command->dispatch(event);
    command->dispose();
}

} // namespace vespry
