#include "journeys/AccountTroubles.h"

#include "base/Json.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CNotificationTask.h"
#include "server/ServerError.h"
#include "slots/flow/SlotsFlow.h"
#include "support/game/GameDriver.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <string_view>

namespace vespry {

using namespace CNotificationTask;

namespace {

/// About twice a minute a reply comes late, by as much as a slow network makes it, and well within the time that the
/// game waits for it: mostly a game reply, else the friends list that each new lobby asks for.
constexpr double LATE_REPLY_PER_SECOND = 1.0 / 30;
constexpr double SHORTEST_LATE_REPLY_MS = 2000;
constexpr double LONGEST_LATE_REPLY_MS = 20000;
constexpr char FRIENDS_ADDRESS[] = "/getNeighbourInfo";
constexpr std::array LATE_ADDRESSES = {"/game", "/game", "/game", FRIENDS_ADDRESS};
/// Of the friends lists that go while no reply is late, those that come late by as long as a change of account and the
/// new account's first steps in its social popups take, so that the account logged in by then meets their answer.
constexpr double LATE_FRIENDS_CHANCE = 0.25;
constexpr double SHORTEST_LATE_FRIENDS_MS = 10000;
constexpr double LONGEST_LATE_FRIENDS_MS = 30000;

/// Of the changes of account, those whose login meets a reply lost after the server did the work, or a late one.
constexpr double LOGIN_TROUBLE_CHANCE = 0.4;
constexpr double LOST_RATHER_THAN_LATE_CHANCE = 0.5;
constexpr double LONGEST_LOGIN_DELAY_MS = 10000;

/// A request of a login: its route at the server, the action for a game packet, and a part of its address.
struct LoginStep {
    const char* route;
    const char* action;
    const char* address;
};
/// The social network's, the account's, and the game's own login.
constexpr std::array<LoginStep, 9> LOGIN_STEPS = {{{"social/signup", "", "social/signup"},
                                                   {"social/login", "", "social/login"},
                                                   {"whois", "", "/whois"},
                                                   {"account/create", "", "/account/create"},
                                                   {"generateid", "", "/generateid"},
                                                   {"api/mapping/add", "", "/mapping/add"},
                                                   {"api/mapping/remove", "", "/mapping/remove"},
                                                   {"transfer", "", "/transfer"},
                                                   {"game", "login", "/game"}}};

/// Whom the login form holds at a Connect, each as often as it stands here.
enum class Form { KNOWN, NEW_USER, OPENED_ELSEWHERE, SEEN_BEFORE };
constexpr std::array FORMS = {
    Form::KNOWN, Form::KNOWN, Form::NEW_USER, Form::OPENED_ELSEWHERE, Form::OPENED_ELSEWHERE, Form::SEEN_BEFORE};

template <class List>
const auto& pick(Random& random, const List& list) {
    return list[random.below(static_cast<int>(list.size()))];
}

bool isInPlay(int state) {
    return state == SlotsFlow::STATE_MENU || state == SlotsFlow::STATE_GAME;
}

} // namespace

void AccountTroubles::attach(GameDriver& game) {
    mGame = &game;
    mLateMs = mLateFor = 0;
    mLoggedInSince = false;
    mRequestsSeen = 0;
    game.messageCenter().sending.connect(game.lifetime(),
                                         [this](Task task, const CNotificationData* data) { onTask(task, data); });
}

void AccountTroubles::onTask(Task task, const CNotificationData* data) {
    if (task == SERVER_LOG_IN_RESPONSE) {
        mLoggedInSince = mLateFor > 0;
        try {
            const server::Player player = mGame->controls().player();
            mRecord(fmt::format("accounts: logged in to account {}, made at {}, with {} coins, the tutorial {}done",
                                mGame->controls().currentAccount(), player.createdAt, player.coins,
                                player.tutorialCompleted ? "" : "not "));
        } catch (const server::ServerError&) {
            // The answer tells of a login that failed.
        }
    }
    const bool social = data && (*data)["service"] == Platform::FACEBOOK;
    if (!social)
        return;
    if ((task == PLATFORM_CONNECT && (*data)["connect"].truthy()) || task == PLATFORM_DISCONNECT) {
        troubleTheLogin();
    } else if (task == PLATFORM_CONNECT_RESPONSE && (*data)["connected"].truthy()) {
        if (const auto user = LocalSocialSdk::userInLoginForm())
            remember(*user);
    }
}

void AccountTroubles::troubleTheLogin() {
    if (mResting || mRandom.next() >= LOGIN_TROUBLE_CHANCE)
        return;
    const LoginStep& step = pick(mRandom, LOGIN_STEPS);
    if (mRandom.next() < LOST_RATHER_THAN_LATE_CHANCE) {
        mGame->controls().addFault({.kind = server::Fault::LOST_REPLY, .route = step.route, .action = step.action});
        mRecord(fmt::format("accounts: the reply of {}{} will be lost", step.route,
                            *step.action ? std::string(" ") + step.action : ""));
    } else {
        const double delayMs = mRandom.between(0, LONGEST_LOGIN_DELAY_MS);
        mGame->network().delayNextReply(step.address, delayMs);
        mRecord(fmt::format("accounts: the reply of {} will be {:.2f} s late", step.address, delayMs / 1000));
    }
}

void AccountTroubles::advance(double seconds, bool resting) {
    mResting = resting;
    if (!mGame)
        return;
    const auto& requests = mGame->network().requests();
    for (; mRequestsSeen < requests.size(); ++mRequestsSeen) {
        const std::string& url = requests[mRequestsSeen].url;
        if (mLateMs > 0 && url.find(mLateAddress) != std::string::npos) {
            mLateFor = std::exchange(mLateMs, 0) / 1000;
            mLoggedInSince = false;
        } else if (mLateFriendsLists && !resting && !holdsALateReply() &&
                   url.find(FRIENDS_ADDRESS) != std::string::npos && mRandom.next() < LATE_FRIENDS_CHANCE) {
            holdTheFriendsList();
        }
    }
    mLateFor = std::max(0.0, mLateFor - seconds);
    if (resting || holdsALateReply() || !isInPlay(mGame->flow().state()) ||
        mRandom.next() >= LATE_REPLY_PER_SECOND * seconds)
        return;
    mLateAddress = pick(mRandom, LATE_ADDRESSES);
    mLateMs = mRandom.between(SHORTEST_LATE_REPLY_MS, LONGEST_LATE_REPLY_MS);
    mGame->network().delayNextReply(mLateAddress, mLateMs);
    mRecord(fmt::format("accounts: the next reply of {} will be {:.2f} s late", mLateAddress, mLateMs / 1000));
}

bool AccountTroubles::holdsAnOldFriendsList() const {
    return mLateFriendsLists && mLateFor > 0 && mLoggedInSince && std::string_view(mLateAddress) == FRIENDS_ADDRESS;
}

void AccountTroubles::holdTheFriendsList() {
    // The request has only just gone, and its reply is not drawn yet: the delay is this request's.
    const double delayMs = mRandom.between(SHORTEST_LATE_FRIENDS_MS, LONGEST_LATE_FRIENDS_MS);
    mGame->network().delayNextReply(FRIENDS_ADDRESS, delayMs);
    mLateAddress = FRIENDS_ADDRESS;
    mLateFor = delayMs / 1000;
    mLoggedInSince = false;
    mRecord(fmt::format("accounts: the friends list just asked for will be {:.2f} s late", delayMs / 1000));
}

void AccountTroubles::fillInTheLoginForm() {
    switch (pick(mRandom, FORMS)) {
    case Form::KNOWN:
        return;
    case Form::NEW_USER:
        LocalSocialSdk::fillInLoginForm(std::nullopt);
        mRecord("accounts: the login form is empty, for a new user of the network");
        return;
    case Form::OPENED_ELSEWHERE:
        if (const auto user = openedElsewhere()) {
            LocalSocialSdk::fillInLoginForm(*user);
            remember(*user);
        }
        return;
    case Form::SEEN_BEFORE:
        if (!mUsers.empty()) {
            const LocalSocialSdk::User& user = pick(mRandom, mUsers);
            LocalSocialSdk::fillInLoginForm(user);
            mRecord(fmt::format("accounts: the login form holds the user {}, seen before", user.uid));
        }
        return;
    }
}

std::optional<LocalSocialSdk::User> AccountTroubles::openedElsewhere() {
    const std::string base = mGame->localServer().baseUrl();
    const auto ask = [&](const char* route, Url::Variables variables) {
        const HttpResponse response =
            mGame->network().forward({.url = base + route, .variables = std::move(variables)});
        return response.ok() ? Json::parse(response.body).value_or(Value()) : Value();
    };
    const Value user = ask("social/signup", {});
    const std::string uid = user["uid"].toText();
    const Value login = ask("social/login", {{"uid", uid}, {"secret", user["secret"].toText()}});
    const Value account =
        ask("account/create",
            {{"platform", Platform::FACEBOOK}, {"platformId", uid}, {"platformToken", login["accessToken"].toText()}});
    const double id = account["userId"].toNumber();
    if (std::isnan(id)) {
        mRecord("accounts: no user could be opened on another device");
        return std::nullopt;
    }
    const auto number = static_cast<server::AccountId>(id);
    // Played nowhere, as a player new to the game, whatever this run's new players start with: a guest who has played
    // gives it its progress.
    mGame->controls().editPlayer(
        [](server::Player& player) {
            player.tutorialCompleted = false;
            player.bonusCollectedAt.reset();
            player.freeCardTakenAt.reset();
        },
        number);
    mRecord(fmt::format("accounts: the login form holds the user {}, whose account {} another device opened and never "
                        "played",
                        uid, number));
    return LocalSocialSdk::User{uid, user["secret"].toText(), user["name"].toText()};
}

void AccountTroubles::remember(const LocalSocialSdk::User& user) {
    if (std::ranges::find(mUsers, user.uid, &LocalSocialSdk::User::uid) == mUsers.end())
        mUsers.push_back(user);
}

} // namespace vespry
