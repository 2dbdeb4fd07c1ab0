#include "journeys/ShopTroubles.h"

#include "core/notification/CNotificationTask.h"
#include "slots/flow/SlotsComponentName.h"
#include "slots/flow/SlotsFlow.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "support/game/GameDriver.h"

#include <array>
#include <fmt/format.h>

namespace vespry {

namespace {

constexpr double LOST_CONFIRMATION_CHANCE = 0.3;
constexpr double LOST_CREDIT_CHANCE = 0.15;
/// The verification answers later than requests sent after it, so that a profile read meanwhile often brings the
/// receipt's credit while it is being verified.
constexpr double SLOW_VERIFICATION_CHANCE = 0.3;
constexpr double LONGEST_VERIFICATION_DELAY_MS = 5000;
constexpr double PROFILE_READ_CHANCE = 0.6;
constexpr double AT_ONCE_CHANCE = 0.5;
/// Of the profile reads.
constexpr double LOBBY_REBUILT_CHANCE = 0.25;
constexpr double NEW_LOGIN_CHANCE = 0.2;
/// From the hand-over of the receipt: through its verification, its confirmation and the poll for its credit.
constexpr double LATEST_PROFILE_READ_SECONDS = 3;
/// Beside the purchases, a gift or a purchase on another device has the profile read now and then, in the middle of
/// play: about three times a minute.
constexpr double PROFILE_READ_PER_SECOND = 1.0 / 20;
/// Its answer is often late, so that the player collects, switches, spends or wins meanwhile what the server reckons
/// after it.
constexpr double SLOW_PROFILE_CHANCE = 0.7;
constexpr double LONGEST_PROFILE_DELAY_MS = 4000;

/// Where the game reads the profile by itself, as it does after a gift or when the lobby is built again.
bool readsProfiles(int state) {
    return state == SlotsFlow::STATE_MENU || state == SlotsFlow::STATE_GAME;
}

} // namespace

void ShopTroubles::attach(GameDriver& game) {
    mGame = &game;
    mProfileReadIn = -1;
    mReadInPlayDue = false;
    game.messageCenter().sending.connect(game.lifetime(), [this](Task task, const CNotificationData*) {
        if (task == CNotificationTask::PURCHASE_SERVICE_BUY_PRODUCT_USER_CONFIRM_ANDROID)
            onVerification();
    });
}

void ShopTroubles::onVerification() {
    if (mResting)
        return;
    // The server has done the work each time, and only its reply goes.
    server::Controls& controls = mGame->controls();
    if (mRandom.next() < LOST_CONFIRMATION_CHANCE) {
        controls.addFault({.kind = server::Fault::LOST_REPLY, .route = "api/android/confirm"});
        mRecord("shop: the confirmation's reply will be lost");
    }
    if (mRandom.next() < SLOW_VERIFICATION_CHANCE) {
        const double delayMs = mRandom.between(0, LONGEST_VERIFICATION_DELAY_MS);
        mGame->network().delayNextReply("api/android/verify", delayMs);
        mRecord(fmt::format("shop: the verification will answer {:.2f} s late", delayMs / 1000));
    }
    if (mRandom.next() < LOST_CREDIT_CHANCE) {
        controls.addFault({.kind = server::Fault::LOST_REPLY, .route = "game", .action = "PendingTransaction"});
        mRecord("shop: the credit's reply will be lost");
    }
    if (mRandom.next() < PROFILE_READ_CHANCE) {
        // Often at once, so that its answer comes while the receipt is being verified.
        mProfileReadIn = mRandom.next() < AT_ONCE_CHANCE ? 0 : mRandom.between(0, LATEST_PROFILE_READ_SECONDS);
        mRecord(fmt::format("shop: the profile will be read in {:.2f} s", mProfileReadIn));
    }
}

void ShopTroubles::readProfileInPlay() {
    if (mRandom.next() < SLOW_PROFILE_CHANCE) {
        const double delayMs = mRandom.between(0, LONGEST_PROFILE_DELAY_MS);
        mGame->network().delayNextReply("/game", delayMs);
        mRecord(fmt::format("shop: read the profile in play, answered {:.2f} s late", delayMs / 1000));
    } else {
        mRecord("shop: read the profile in play");
    }
    mGame->send(SlotsNotificationTask::SERVER_PROFILE_REQUEST);
}

bool ShopTroubles::buys(const GameDriver& game, std::string_view name) {
    const auto target = game.find(name);
    const auto shop = game.find(SlotsComponentName::POPUP_SHOP);
    return target && shop && target->isWithin(*shop);
}

void ShopTroubles::advance(double seconds, bool resting) {
    mResting = resting;
    if (!mGame)
        return;
    if (mProfileReadIn < 0) {
        if (!resting && mRandom.next() < PROFILE_READ_PER_SECOND * seconds)
            mReadInPlayDue = readsProfiles(mGame->flow().state());
        // It would mend what the player was shown wrong, which the check at rest could then no longer see: it waits
        // until the player shown agrees with the server, and a rest ends the wait.
        mReadInPlayDue = mReadInPlayDue && !resting;
        if (mReadInPlayDue && readsProfiles(mGame->flow().state()) && mAgrees()) {
            mReadInPlayDue = false;
            readProfileInPlay();
        }
        return;
    }
    if ((mProfileReadIn -= seconds) > 0)
        return;
    mProfileReadIn = -1;
    const int state = mGame->flow().state();
    if (!readsProfiles(state))
        return;
    // As a gift reads it, as the lobby built again reads it, or as a new login does before it builds the lobby.
    const double way = mRandom.next();
    if (way < LOBBY_REBUILT_CHANCE && state == SlotsFlow::STATE_MENU) {
        mRecord("shop: build the lobby again");
        mGame->send(CNotificationTask::FLOW_CHANGE_STATE, {{"state", SlotsFlow::STATE_MENU}});
    } else if (way < LOBBY_REBUILT_CHANCE + NEW_LOGIN_CHANCE) {
        mRecord("shop: log in again");
        mGame->send(CNotificationTask::SERVER_LOG_IN);
    } else {
        mRecord("shop: read the profile");
        mGame->send(SlotsNotificationTask::SERVER_PROFILE_REQUEST);
    }
}

} // namespace vespry
