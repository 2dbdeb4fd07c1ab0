#include "journeys/AccountWatch.h"

#include "core/net/IExternalConnector.h"
#include "core/net/platform/Platform.h"
#include "core/notification/CNotificationTask.h"
#include "server/ServerError.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/Checkout.h"
#include "support/game/GameDriver.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <tuple>
#include <vector>

namespace vespry {

using namespace CNotificationTask;
using namespace SlotsNotificationTask;

namespace {

/// How long the network must have been well before a change, so that the old session has sent again what a storm
/// held back: longer than a resend waits.
constexpr double CALM_BEFORE_A_CHANGE_SECONDS = 45;
/// A change that no login has answered by then was given up, by the player or by the game.
constexpr double LONGEST_CHANGE_SECONDS = 150;

std::optional<server::AccountId> idOf(const ProfilePlayer& player) {
    const std::string& id = player.getID();
    server::AccountId account = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), account);
    if (error != std::errc() || end != id.data() + id.size())
        return std::nullopt;
    return account;
}

const char* onOrOff(bool on) {
    return on ? "on" : "off";
}

/// Where the music and sound switches that the player has differ from the server's.
std::string settingsDifferences(bool music, bool sound, const server::Player& server) {
    std::string differences;
    for (const auto& [name, shown, held] :
         {std::tuple{"music", music, server.music}, std::tuple{"sound", sound, server.fx}}) {
        if (shown != held)
            differences +=
                fmt::format("the player has the {} {} and the server {}. ", name, onOrOff(shown), onOrOff(held));
    }
    return differences;
}

/// What the player had that the server has not: coins and experience beyond the server's, and power-ups other than
/// its own, spent or won. The server may hold more coins than the player was told of, as for a gift paid whose answer
/// the old session did not hear, and more power-ups after a receipt whose credit's reply was lost: nothing of that is
/// lost, and the account's next profile tells it.
std::string lostBalances(const ProfilePlayer& held, const server::Player& server, bool receiptsSent) {
    std::string lost;
    if (std::llround(held.getCoins()) > server.coins)
        lost += fmt::format("the player had {:.0f} coins and the server has {}. ", held.getCoins(), server.coins);
    if (std::llround(held.getXP()) > server.xp)
        lost += fmt::format("the player had {:.0f} experience and the server has {}. ", held.getXP(), server.xp);
    std::map<std::string, std::pair<int, int>> stock;
    for (const auto& [sku, count] : held.getAllPowerupsTotalAmount())
        stock[sku].first = count;
    for (const auto& [sku, count] : server.powerups)
        stock[sku].second = count;
    for (const auto& [sku, counts] : stock) {
        if (counts.first > counts.second || (counts.first < counts.second && !receiptsSent))
            lost += fmt::format("the player had {} of {} and the server has {}. ", counts.first, sku, counts.second);
    }
    return lost;
}

/// Friends shown that are not the account's, and a count of friends that is not that of those shown.
std::string friendsDifferences(GameDriver& game, const ProfilePlayer& player) {
    const std::vector<std::string> friends = game.controls().friends();
    const PersistenceFacade& persistence = PersistenceFacade::getInstance();
    std::vector<std::string> strangers;
    int shown = 0;
    for (const auto& [id, profile] : persistence.getProfiles()) {
        // The list of every kind holds the player too.
        if (profile.get() == &player)
            continue;
        ++shown;
        if (std::ranges::find(friends, profile->getID()) == friends.end())
            strangers.push_back(profile->getID());
    }
    std::string differences;
    if (!strangers.empty()) {
        differences += fmt::format("the player is shown the friends {}, whom the account has not, of its {}. ",
                                   fmt::join(strangers, ","), friends.size());
    }
    if (persistence.getFriendsCount() != shown)
        differences += fmt::format("the game counts {} friends and shows {}. ", persistence.getFriendsCount(), shown);
    return differences;
}

} // namespace

void AccountWatch::attach(GameDriver& game) {
    mGame = &game;
    mStartedAt = mSeconds;
    mChange.reset();
    mLessonsToBook = mTutorialEnded = mReceiptsSent = false;
    game.messageCenter().sending.connect(game.lifetime(),
                                         [this](Task task, const CNotificationData* data) { onTask(task, data); });
}

void AccountWatch::advance(double seconds, bool) {
    mSeconds += seconds;
    if (!mChange)
        return;
    const double asked = mSeconds - mChange->askedAt;
    if (asked > LONGEST_CHANGE_SECONDS) {
        mChange.reset();
        return;
    }
    if (!wasCalmSince(mChange->askedAt) || Checkout(*mGame).isLocked())
        mChange->excused = true;
}

void AccountWatch::onTask(Task task, const CNotificationData* data) {
    const bool social = data && (*data)["service"] == Platform::FACEBOOK;
    if (task == PLATFORM_CONNECT && social && (*data)["connect"].truthy()) {
        beginChange("Connect");
    } else if (task == PLATFORM_DISCONNECT && social) {
        beginChange("Disconnect");
    } else if (task == SERVER_LOG_OUT && mChange) {
        // The game's own logout tells why. Before the player's, it ended the session that held what it held.
        if (data && data->has("text"))
            mChange->excused |= !mChange->loggedOut;
        else
            mChange->loggedOut = true;
        if (const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
            player && !mChange->switchesAtLogout)
            mChange->switchesAtLogout = Switches{.music = player->music(), .sound = player->sfx()};
    } else if (task == SERVER_LOG_IN_RESPONSE) {
        try {
            mAccounts.insert(mGame->controls().currentAccount());
        } catch (const server::ServerError&) {
            // The answer says that the login failed.
        }
        const auto change = std::exchange(mChange, std::nullopt);
        const ProfilePlayer* held = PersistenceFacade::getInstance().getProfilePlayer();
        if (change && change->loggedOut && !change->excused && held && idOf(*held) == change->account) {
            if (std::string differences = heldDifferences(*change, *held); !differences.empty() && !mBroken) {
                mBroken = fmt::format("at the {} from account {}, what its player held did not reach the server: {}",
                                      change->way, change->account, differences);
            }
        }
        mTutorialEnded = mReceiptsSent = false;
    } else if (task == TUTORIAL_END) {
        mLessonsToBook = mTutorialEnded = true;
    } else if (task == SERVER_PROFILE_PROCESSED) {
        mLessonsToBook = false;
    } else if (task == PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID) {
        mReceiptsSent = true;
    }
}

void AccountWatch::beginChange(const char* way) {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    // The first ask counts; a Connect from the login screen leaves no account.
    if (mChange || !player || !connector || !connector->isLogged() || mGame->flow().state() != SlotsFlow::STATE_MENU)
        return;
    const auto account = idOf(*player);
    try {
        if (!account || *account != mGame->controls().currentAccount())
            return;
        mChange = Change{.way = way,
                         .askedAt = mSeconds,
                         .account = *account,
                         .progress = mGame->controls().player(*account).createdAt};
    } catch (const server::ServerError&) {
        return;
    }
    mAccounts.insert(*account);
    mChange->excused = !wasCalmSince(mSeconds) || Checkout(*mGame).isLocked();
}

bool AccountWatch::wasCalmSince(double askedAt) const {
    // The game starts in calm weather, with nothing held back.
    const double before = std::min(CALM_BEFORE_A_CHANGE_SECONDS, askedAt - mStartedAt);
    return mCalmFor() >= mSeconds - askedAt + before;
}

std::string AccountWatch::heldDifferences(const Change& change, const ProfilePlayer& held) {
    const auto holder = holderOf(change.progress);
    if (!holder)
        return {};
    const server::Player server = mGame->controls().player(*holder);
    std::string differences =
        *holder == change.account ? "" : fmt::format("its progress went to account {}, where ", *holder);
    const std::size_t told = differences.size();
    const Switches switches = change.switchesAtLogout.value_or(Switches{.music = held.music(), .sound = held.sfx()});
    differences += settingsDifferences(switches.music, switches.sound, server);
    // The player plays the tutorial alone, and the server books it once it is over.
    if (held.mTutorialComplete && !server.tutorialCompleted && mTutorialEnded)
        differences += "the player finished the tutorial in this session, and the server has it not done. ";
    else if (held.mTutorialComplete && !server.tutorialCompleted)
        differences += "the player was shown the tutorial done, and the server has it not done. ";
    else if (held.mTutorialComplete && !mLessonsToBook)
        differences += lostBalances(held, server, mReceiptsSent);
    return differences.size() > told ? differences : "";
}

std::optional<server::AccountId> AccountWatch::holderOf(std::int64_t progress) {
    for (const server::AccountId account : mAccounts) {
        if (mGame->controls().player(account).createdAt == progress)
            return account;
    }
    return std::nullopt;
}

std::string AccountWatch::differencesAtRest(GameDriver& game) {
    // Left with no account while the preferences give the choice back, the game waits for the player, and what is
    // switched meanwhile has no account to go to.
    const IExternalConnector* connector = PersistenceFacade::getInstance().getExternalConnector();
    if (!connector || !connector->isLogged())
        return {};
    const ProfilePlayer& player = game.player();
    const server::AccountId account = game.controls().currentAccount();
    if (idOf(player) != account)
        return fmt::format("the player shown is account {}'s, and the game is logged in to account {}", player.getID(),
                           account);
    const server::Player server = game.controls().player();
    std::string differences = settingsDifferences(player.music(), player.sfx(), server);
    if (player.mTutorialComplete != server.tutorialCompleted) {
        differences += fmt::format("the player has {} the tutorial and the server {}. ",
                                   player.mTutorialComplete ? "finished" : "not finished",
                                   server.tutorialCompleted ? "has" : "has not");
    }
    return differences + friendsDifferences(game, player);
}

} // namespace vespry
