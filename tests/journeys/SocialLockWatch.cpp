/*
 * Follows the screen lock's messages and the network's lists of requests and ends, and reports a
 * social lock that was lifted too early. While a frame runs, onTask notes the lock shown and any
 * lift of it. After that advance sorts the frame's new requests by asker, looks at which of them
 * ended, and uses up the noted lift, so it has to run once per frame and after the frame's
 * messages. Both go through loggedAccount, which also fills the table of sessions that advance
 * reads.
 */
#include "journeys/SocialLockWatch.h"

#include "core/net/router/Network.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/flow/ScreenLockHolder.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/online/connector/ExternalConnectorOnline.h"
#include "slots/online/dialogs/SimulatedDialogs.h"
#include "slots/online/network/ISlotsNetwork.h"
#include "support/game/GameDriver.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <string_view>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

/// The servlets of the social popups and of the friends list: the requests whose ends lift the social lock.
constexpr std::array<std::string_view, 4> SOCIAL_SERVLETS = {"/api/social/", "/api/gift/", "/api/tabs/",
                                                             "/api/neighbour/"};

bool isSocial(const HttpRequest& request) {
    return std::ranges::any_of(
        SOCIAL_SERVLETS, [&](std::string_view servlet) { return request.url.find(servlet) != std::string::npos; });
}

// A variable that is absent reads the same as one sent empty; advance takes both as unknown.
std::string variable(const HttpRequest& request, std::string_view name) {
    const auto found = std::ranges::find(request.variables, name, &Url::Variables::value_type::first);
    return found == request.variables.end() ? "" : found->second;
}

/// The servlet's part of the address.
std::string_view servletOf(const HttpRequest& request) {
    const std::string_view url = request.url;
    const std::size_t api = url.find("/api/");
    return api == url.npos ? url : url.substr(api + 1);
}

// The "@" is there even when both parts are empty, so an empty string is free to mean an account
// that is unknown or not logged in.
std::string accountOf(const std::string& id, const std::string& platform) {
    return id + "@" + platform;
}

} // namespace

void SocialLockWatch::attach(GameDriver& game) {
    mGame = &game;
    mAskers.clear();
    // Request numbers are positions in one game's list, so the counters and the askers start over
    // together. A break already found stays until it is taken.
    mRequestsSeen = mEndsSeen = 0;
    mLock.reset();
    mLifted.reset();
    game.messageCenter().sending.connect(game.lifetime(),
                                         [this](Task task, const CNotificationData* data) { onTask(task, data); });
}

void SocialLockWatch::onTask(Task task, const CNotificationData* data) {
    if (task != SCREEN_LOCK_SHOW && task != SCREEN_LOCK_HIDE)
        return;
    const std::string holder = data ? (*data)[ScreenLockHolder::KEY].toText() : "";
    if (task == SCREEN_LOCK_SHOW && holder == ScreenLockHolder::SOCIAL) {
        // Shown again by the same request's next step, as a gift's dialog after its whitelist, it is still that lock.
        if (const std::string account = loggedAccount(); !account.empty() && !mLock)
            mLock = Lock{.account = account, .requestsBefore = mGame->network().requests().size()};
    } else if (task == SCREEN_LOCK_HIDE && holder == ScreenLockHolder::SOCIAL) {
        // Only the first lift of a frame is kept, and only while the account that showed the lock
        // is still logged in; a lift that follows a change of account is not judged.
        if (mLock && !mLifted && loggedAccount() == mLock->account)
            mLifted = mLock;
        mLock.reset();
    } else if (task == SCREEN_LOCK_HIDE && holder == ScreenLockHolder::EVERY) {
        // Lifting the locks of every holder at once ends the lock without counting as a lift to be
        // judged.
        mLock.reset();
    }
}

std::string SocialLockWatch::loggedAccount() {
    const auto* connector =
        dynamic_cast<const ExternalConnectorOnline*>(PersistenceFacade::getInstance().getExternalConnector());
    // Without the online connector, its network or a login there is no account, and the answer is
    // empty.
    auto* network = connector ? dynamic_cast<Network*>(&connector->getServer()) : nullptr;
    if (!network || !connector->isLogged())
        return {};
    const GameSettings& game = network->platforms().game();
    const std::string platform = game.getLoggedPlatform().value_or("");
    if (const auto token = game.getToken(); token && !token->empty())
        mPlatforms[*token] = platform;
    return accountOf(game.getUserId().value_or(""), platform);
}

void SocialLockWatch::advance(double, bool) {
    if (!mGame)
        return;
    // Comes before the loop because it notes the platform of the current session, which the
    // requests made in this frame are looked up by.
    const std::string logged = loggedAccount();
    const TestNetwork& network = mGame->network();
    const auto& requests = network.requests();
    for (; mRequestsSeen < requests.size(); ++mRequestsSeen) {
        const HttpRequest& request = requests[mRequestsSeen];
        if (!isSocial(request))
            continue;
        // The friends list names the platform of the account that asked; the others name only its session.
        std::string platform = variable(request, "platform");
        if (const auto session = mPlatforms.find(variable(request, "token"));
            platform.empty() && session != mPlatforms.end())
            platform = session->second;
        const std::string id = variable(request, "uid");
        // An unknown asker is still entered, as empty, so that its end counts below as possibly
        // the logged account's own. Requests that are not social get no entry and their ends are
        // passed over.
        mAskers[mRequestsSeen] = id.empty() || platform.empty() ? "" : accountOf(id, platform);
    }
    // What this frame ended: a social request of an account no longer logged in, and whether one that may be the
    // logged account's.
    const std::size_t* others = nullptr;
    bool mayBeOwn = false;
    const auto& ended = network.ended();
    for (; mEndsSeen < ended.size(); ++mEndsSeen) {
        const auto asker = mAskers.find(ended[mEndsSeen]);
        if (asker == mAskers.end())
            continue;
        if (asker->second.empty() || asker->second == logged)
            mayBeOwn = true;
        else if (!others)
            others = &ended[mEndsSeen];
    }
    // Taken before any return, so that a lift is never held against the ends of a later frame.
    const auto lifted = std::exchange(mLifted, std::nullopt);
    if (!lifted || !others || mayBeOwn || mBroken)
        return;
    if (const std::string waiting = stillWaiting(*lifted); !waiting.empty()) {
        mBroken = fmt::format("the social lock that a request of account {} showed was lifted as {} of account {}, "
                              "asked for before the change of account, ended, while that request still waits: {}",
                              lifted->account, servletOf(requests[*others]), mAskers[*others], waiting);
    }
}

std::string SocialLockWatch::stillWaiting(const Lock& lock) const {
    if (mGame->isShown(SimulatedDialogs::NAME))
        return "the dialog of the social network is open";
    // With 12 requests made before the lock was shown, numbers 0 to 11 are passed over and 12 is
    // the first that can be the one waiting.
    for (const auto& [number, asker] : mAskers) {
        if (number >= lock.requestsBefore && asker == lock.account && mGame->network().isUnderWay(number))
            return fmt::format("its {} is under way", servletOf(mGame->network().requests()[number]));
    }
    return {};
}

} // namespace vespry
