/*
 * Checks after every frame that the player's coins moved only alongside a task that bets, wins or
 * credits. A listener connected at each start notes such tasks, and repeated profile reads, while
 * the frame runs; the step after the frame compares the balance with the last one, keeps a breach
 * as text and wipes the notes.
 */
#include "journeys/OfflineWatch.h"

#include "core/notification/CNotificationTask.h"
#include "slots/flow/PersistenceFacade.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/profile/ProfilePlayer.h"
#include "support/game/GameDriver.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace vespry {

using namespace SlotsNotificationTask;

namespace {

/// What the game sends as it bets, wins or credits coins, in the frame in which the balance moves.
const std::array MOVERS = {RUN_REELS,
                           SERVER_NEXT_SPIN,
                           SPIN_END,
                           MINIGAME_END,
                           PROFILE_XP_LEVEL_UP,
                           PROFILE_COLLECT_BONUS_COLLECT,
                           CNotificationTask::PURCHASE_SERVICE_BUY_PRODUCT_SUCCESS,
                           SERVER_SCRATCHCARD_CONSUME_RECEIVED,
                           SOCIAL_ACCEPT_GIFT_RESPONSE};

} // namespace

void OfflineWatch::attach(GameDriver& game) {
    mGame = &game;
    // With no player remembered, the next frame takes its balance as the base instead of comparing
    // it with the previous game's.
    mPlayer = nullptr;
    mMover.clear();
    mProfileRead = mPlayerRead = false;
    game.messageCenter().sending.connect(game.lifetime(), [this](Task task, const CNotificationData*) {
        if (std::ranges::find(MOVERS, task) != MOVERS.end())
            mMover = task.name();
        // The first read makes the player; any later one would read the start file over what was played.
        if (task == SERVER_PROFILE_RECEIVED)
            mProfileRead = std::exchange(mPlayerRead, true);
    });
}

void OfflineWatch::advance(double /*seconds*/, bool /*resting*/) {
    const ProfilePlayer* player = PersistenceFacade::getInstance().getProfilePlayer();
    if (player && !mBroken) {
        const double coins = player->getCoins();
        if (!mPlayer) {
            mCoins = coins;
        } else if (player != mPlayer && coins != mCoins) {
            mBroken =
                fmt::format("the player was made anew with {:.0f} coins, where {:.0f} had been played", coins, mCoins);
        } else if (coins != mCoins && (mMover.empty() || mProfileRead)) {
            // A drop from 500 to 450 passes if RUN_REELS was sent in this frame, but not if a
            // repeated profile read came too.
            mBroken = fmt::format("the balance went from {:.0f} to {:.0f} coins with {}", mCoins, coins,
                                  mProfileRead ? "the start file read again" : "no bet, win or credit");
        }
        // Updated after a breach as well, so that one jump is not found again from the same old
        // balance.
        mPlayer = player;
        mCoins = coins;
    }
    // Cleared even without a player, or an old bet would excuse a later change.
    mMover.clear();
    mProfileRead = false;
}

} // namespace vespry
