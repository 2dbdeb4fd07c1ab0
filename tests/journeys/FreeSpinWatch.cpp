/*
 * Listens to the tasks a game sends and judges its free spins. Opening a machine clears two flags,
 * which the popup and the first spin set; each spin start is checked against them and the wagers
 * kept by seat. The first broken rule stands until taken.
 */
#include "journeys/FreeSpinWatch.h"

#include "core/notification/CNotificationTask.h"
#include "server/ServerError.h"
#include "slots/notification/SlotsNotificationTask.h"
#include "slots/popups/rewards/PopupFreeSpins.h"
#include "support/game/GameDriver.h"

#include <fmt/format.h>

namespace vespry {

using namespace SlotsNotificationTask;

void FreeSpinWatch::attach(GameDriver& game) {
    mGame = &game;
    // Only the flags start over: wagers outlive the game, so a series resumed after a restart is
    // still held to its paid spin.
    mAnnounced = mSpun = false;
    game.messageCenter().sending.connect(game.lifetime(), [this](Task task, const CNotificationData* data) {
        if (task == SPIN_ZERO) {
            // A machine opens.
            mAnnounced = mSpun = false;
        } else if (task == CNotificationTask::ENQUEUE_POPUP && data && (*data)["popup"].as<PopupFreeSpins>()) {
            mAnnounced = true;
        } else if (task == SPIN_START && data) {
            onSpinStart(*data);
        }
    });
}

void FreeSpinWatch::onSpinStart(const CNotificationData& data) {
    std::int64_t account = 0;
    try {
        account = mGame->controls().currentAccount();
    } catch (const server::ServerError&) {
        // This leaves mSpun as it was, so the next spin can still count as the opening one.
        return;
    }
    const Seat seat{account, data["machine"].toText()};
    const Wager wager{data["lines"].toInt(), data["bet"].toText()};
    const bool opens = !std::exchange(mSpun, true);
    if (!data["freespin"].truthy()) {
        mSeries.erase(seat);
        mPaid[seat] = wager;
        return;
    }
    if (opens && !mAnnounced && !mBroken)
        mBroken = fmt::format("machine {} opened on a free spin that no popup announced", seat.second);
    // A transfer of progress brings free spins whose paid spin was another account's.
    const auto paid = mPaid.find(seat);
    if (paid == mPaid.end())
        return;
    // Later free spins find the wager stored by the first: after 9 lines paid, one on 5 is told.
    const Wager& won = mSeries.try_emplace(seat, paid->second).first->second;
    if (wager != won && !mBroken) {
        mBroken = fmt::format("a free spin on machine {} bet {} on {} lines, and the spin that won it {} on {}",
                              seat.second, wager.second, wager.first, won.second, won.first);
    }
}

} // namespace vespry
