#include "slots/online/network/SlotsNetworkAndroid.h"

#include "core/config/Config.h"
#include "core/config/StartParameters.h"
#include "core/net/game/GameCommands.h"
#include "core/net/game/GameService.h"
#include "core/net/game/RTMessage.h"
#include "core/net/game/ServerEcho.h"
#include "core/utils/PKDebug.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/network/LogoutError.h"
#include "slots/online/network/SocialRequests.h"
#include "slots/online/network/plugins/FacebookPlatformMobilePlugin.h"
#include "slots/online/network/plugins/MobilePlatformPlugin.h"
#include "slots/online/network/plugins/MobilePurchasePlugin.h"
#include "slots/online/network/plugins/ServerLoginPlugin.h"

#include <utility>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

/// A session that is being left is waited for as long as the network waits for any one answer.
constexpr int SESSION_DRAIN_LIMIT_MS = ServerEcho::TIME_OUT;

} // namespace

SlotsNetworkAndroid::SlotsNetworkAndroid(const std::string& serverUrl, const std::optional<std::string>& userId,
                                         std::shared_ptr<SocialSdk> socialSdk)
    : Network(std::move(socialSdk)),
      mIsLogged(!Config::COMMUNICATION_WITH_SERVER),
      mSocialRequests(std::make_unique<SocialRequests>(*this, mConnectedServices)) {
    if (Config::COMMUNICATION_WITH_SERVER) {
        addPlatforms(serverUrl, userId);
        addPlugins();
    }
    on(SERVER_LOG_IN_RESPONSE, [this] { mIsLogged = true; });
    on(SERVER_LOG_OUT_RESPONSE, [this] {
        mIsLogged = false;
        // The attempt that made it is over, and nobody hears its answer.
        mHeldLogin = nullptr;
    });
    on(SERVER_SESSION_DRAIN, [this] { drainSession(); });
    listenToSocialTasks();
}

SlotsNetworkAndroid::~SlotsNetworkAndroid() = default;

void SlotsNetworkAndroid::addPlatforms(const std::string& serverUrl, const std::optional<std::string>& userId) {
    const auto game = std::make_shared<GameSettings>();
    game->setVersion(flashVars().get("game_version").toOptionalText());
    game->setBuildPlatform(flashVars().get("build_platform").toOptionalText());
    game->setServerURL(serverUrl);
    game->setUserId(userId);
    game->setGameServlet("game");
    platforms().add(game);

    platforms().add(std::make_shared<FacebookSettings>());
    platforms().require(Platform::FACEBOOK).setAppId(Config::APP_ID_FACEBOOK);

    if (Config::PLATFORM == Platform::ANDROID)
        platforms().add(std::make_shared<AndroidSettings>());
    else
        platforms().add(std::make_shared<iOSSettings>());
    platforms().require(Config::PLATFORM).setAppId(Config::APP_ID);
}

void SlotsNetworkAndroid::addPlugins() {
    const ServerLoginPlugin::Servlets accountServlets{"whois", "api/mapping/add", "api/mapping/remove", "transfer",
                                                      "account/create"};
    const bool isAndroid = Config::PLATFORM == Platform::ANDROID;

    mPlugins.push_back(std::make_unique<FacebookPlatformMobilePlugin>(mConnectedServices));
    mPlugins.push_back(std::make_unique<ServerLoginPlugin>(accountServlets, platforms(), mConnectedServices));
    mPlugins.push_back(std::make_unique<MobilePlatformPlugin>(
        Config::APP_ID, "generateid", platforms().require(Config::PLATFORM), mConnectedServices));
    mPlugins.push_back(std::make_unique<MobilePurchasePlugin>(
        isAndroid ? "api/android/verify" : "api/ios/verifyReceipt",
        isAndroid ? "api/android/confirm" : "api/ios/confirmReceipt", platforms().game()));
}

void SlotsNetworkAndroid::listenToSocialTasks() {
    const auto serve = [this](Task task, void (SocialRequests::*request)(const CNotificationData&)) {
        on(task, [this, request](const CNotificationData& data) {
            if (mIsLogged)
                (*mSocialRequests.*request)(data);
            else
                mOwesUnlock = true;
        });
    };
    on(SERVER_FAN_REQUEST, [this] { mSocialRequests->showLikePage(); });
    serve(SOCIAL_REQUEST_GIFT_WHITELIST, &SocialRequests::requestWhiteList);
    serve(SOCIAL_REQUEST_GIFT_SEND, &SocialRequests::sendGift);
    serve(SOCIAL_REQUEST_INBOX, &SocialRequests::requestInbox);
    serve(SOCIAL_ACCEPT_GIFT, &SocialRequests::acceptGift);
    serve(SOCIAL_IGNORE_GIFT, &SocialRequests::ignoreGift);
    serve(SOCIAL_ACCEPT_NEIGHBOUR, &SocialRequests::acceptNeighbour);
    serve(SOCIAL_IGNORE_NEIGHBOUR, &SocialRequests::ignoreNeighbour);
    serve(SOCIAL_INVITE_FRIENDS, &SocialRequests::inviteFriends);
}

void SlotsNetworkAndroid::setMessageCenter(CMessageCenter* center) {
    ISlotsNetwork::setMessageCenter(center);
    for (const auto& plugin : mPlugins)
        plugin->setMessageCenter(center);
}

void SlotsNetworkAndroid::removeMessageCenter() {
    ISlotsNetwork::removeMessageCenter();
    for (const auto& plugin : mPlugins)
        plugin->removeMessageCenter();
}

void SlotsNetworkAndroid::update(int elapsedMs) {
    // Only now, since the tabs show the lock after sending their request.
    if (std::exchange(mOwesUnlock, false))
        ScreenLockHolder::hide(*this, ScreenLockHolder::SOCIAL);
    if (mIsLogged && mOwesFanCheck)
        checkIsFan();

    Network::update(elapsedMs);
    updateDrain(elapsedMs);
    for (const auto& plugin : mPlugins) {
        plugin->update();
        if (plugin->hasPendingCommands() && (mIsLogged || !plugin->needLogin()))
            sendFromPlugin(plugin->getPendingCommand());
    }
}

void SlotsNetworkAndroid::send(const CommandPtr& command) {
    if (mIsLogged)
        Network::send(command);
}

void SlotsNetworkAndroid::sendFromPlugin(const CommandPtr& command) {
    if (dynamic_cast<const LoginGameCommand*>(command.get())) {
        // The login replaces the session, which then sends nothing more. One that the player has logged out of may
        // still hold what was done just before, as when a Disconnect left no account and the login comes only when
        // the preferences close: it sends that first. A later login of the same attempt takes the place of this one.
        if (!mIsLogged && !mIsSessionGivenUp && !isSessionSettled()) {
            mHeldLogin = command;
            drainSession();
            return;
        }
        // A change of account announces no logout, but its login ends the old session: actions have nowhere to go.
        mIsLogged = false;
        mIsSessionGivenUp = false;
    }
    Network::send(command);
}

void SlotsNetworkAndroid::sendGameMessage(const std::string& action, const Value& args) {
    send(create<ActionGameCommand>(
        action, args, true, [this](const URLEvent& event) { onMessage(event); },
        [this](const SessionEvent& event) { onLogout(event); }));
}

bool SlotsNetworkAndroid::awaitsGameAnswers() const {
    const GameService* game = gameService();
    return game && game->awaitsPostedResults();
}

bool SlotsNetworkAndroid::isSessionSettled() const {
    const GameService* game = gameService();
    return !game || game->isSettled();
}

GameService* SlotsNetworkAndroid::gameService() const {
    return static_cast<GameService*>(services().get(serviceClass<GameService>));
}

void SlotsNetworkAndroid::drainSession() {
    // A second ask joins the drain under way, and does not put its end off.
    if (!mDrainLimit.isRunning())
        mDrainLimit.start(SESSION_DRAIN_LIMIT_MS);
    if (GameService* game = gameService())
        game->drain();
}

void SlotsNetworkAndroid::updateDrain(int elapsedMs) {
    if (!mDrainLimit.isRunning())
        return;
    const bool settled = isSessionSettled();
    if (!settled && !mDrainLimit.advance(elapsedMs))
        return;
    mDrainLimit.stop();
    if (!settled) {
        PKDebug::log(PKDebug::CHANNEL_SERVER, "the session is left with actions unsent or unanswered");
        mIsSessionGivenUp = true;
    }
    send(SERVER_SESSION_DRAINED, {{"settled", settled}});
    if (mHeldLogin)
        sendFromPlugin(std::exchange(mHeldLogin, nullptr));
}

void SlotsNetworkAndroid::onMessage(const URLEvent& event) {
    mSocialRequests->onGameAnswer();
    const auto message = event.getResponse().as<GameMessage>();
    send(SERVER_ON_RESPONSE, {{"cmd", message->getCommand()}, {"data", message->getData()}});
}

void SlotsNetworkAndroid::onLogout(const SessionEvent& event) {
    if (event.type() == SessionEvent::REPLACED) {
        // The new login goes on; only what the old session left unanswered ends.
        send(SERVER_SESSION_REPLACED);
        return;
    }
    // The player has logged out of it, and a login waits for it: its end is no news, and that login goes on.
    if (mHeldLogin)
        return;
    mIsLogged = false;
    const LogoutError error = LogoutError::of(event);
    send(SERVER_LOG_OUT, {{"type", error.type}, {"text", error.text}});
}

// The device's social service tells no open-graph stories: asking for one only leaves a trace for the developer.
void SlotsNetworkAndroid::sendOpenGraphAction(const std::string&, const std::string&, const Value&,
                                              const std::string&) {
    PKDebug::trace("*** sendOpenGraphAction: the device's social service tells no stories");
}

void SlotsNetworkAndroid::postFeed(const Value& feed) {
    mSocialRequests->postFeed(feed);
}

void SlotsNetworkAndroid::requestNeighbours() {
    if (mIsLogged)
        mSocialRequests->requestNeighbours();
    else
        mOwesUnlock = true;
}

void SlotsNetworkAndroid::checkIsFan() {
    mOwesFanCheck = !mIsLogged;
    if (mIsLogged)
        mSocialRequests->checkIsFan();
}

} // namespace vespry
