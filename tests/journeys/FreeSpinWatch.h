#pragma once

#include "journeys/MonkeyWatch.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace vespry {

class CNotificationData;
class GameDriver;

/// The free spins that a game plays, from one start of the game to the next, held to two rules: no visit to a
/// machine opens on a free spin that the free-spins popup has not announced, and every free spin bets what the paid
/// spin that won its series bet, on the same machine and account.
///
///     watch.attach(game);  // after each start
///     if (auto broken = watch.takeBroken())
///         fail(*broken);
class FreeSpinWatch final : public MonkeyWatch {
public:
    void attach(GameDriver& game) override;
    std::optional<std::string> takeBroken() override { return std::exchange(mBroken, std::nullopt); }

private:
    /// Lines, and the bet's sku.
    using Wager = std::pair<int, std::string>;
    /// The account, and the machine's sku.
    using Seat = std::pair<std::int64_t, std::string>;

    void onSpinStart(const CNotificationData& data);

    GameDriver* mGame = nullptr;
    /// Of each seat, the last paid spin, and, while a series runs there, the paid spin that won it.
    std::map<Seat, Wager> mPaid;
    std::map<Seat, Wager> mSeries;
    bool mAnnounced = false;
    bool mSpun = false;
    std::optional<std::string> mBroken;
};

} // namespace vespry
