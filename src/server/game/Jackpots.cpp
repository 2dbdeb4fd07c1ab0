/*
 * Works out a jackpot from the clock and a stored row per machine, which holds the start of the
 * round and the stakes since then. Nothing runs in the background: a round that has run out is
 * settled when read next asks for it, so reading can write to the database. Winners of all
 * machines share one row, which recentWinner reads.
 */
#include "server/game/Jackpots.h"

#include "base/Numbers.h"
#include "server/Clock.h"
#include "server/rules/GameRules.h"
#include "server/social/Friends.h"
#include "server/storage/Database.h"

#include <algorithm>
#include <limits>

namespace vespry::server {
namespace {

constexpr Millis NEWS_LIFETIME = 2 * MINUTE;
/// The client holds the amount in 32 bits.
constexpr Coins MAX_AMOUNT = std::numeric_limits<std::int32_t>::max();

} // namespace

Jackpot Jackpots::read(const Machine& machine) {
    const JackpotRules& rules = machine.jackpot;
    const Millis now = mClock.now();
    const Round round = currentRound(machine, now);
    const double progress = static_cast<double>(now - round.since) / static_cast<double>(rules.round);
    const auto base = static_cast<double>(rules.base);
    // With a base of 1000 and a peak of 3, half a round gives 1000 * (1 + 2 * 0.5) = 2000; stakes
    // of 5000 at a share of 0.01 add 50. Heat is judged on this sum, before the cap.
    const double amount =
        base * (1 + (rules.peak - 1) * progress) + static_cast<double>(round.stakes) * rules.stakeShare;
    return {std::min(toInt64(amount), MAX_AMOUNT), amount >= base * rules.hotFrom};
}

void Jackpots::addStake(const Machine& machine, Coins stake) {
    // Changes nothing for a machine without a row. A spin reads the jackpot first, which creates
    // the row.
    mDatabase.run("UPDATE jackpots SET stakes = stakes + ? WHERE machine = ?", {stake, machine.sku});
}

void Jackpots::pay(const Machine& machine, const JackpotWinner& winner) {
    startRound(machine, winner.time);
    // The round restarts in any case, but a friend's win can be booked long after its time and
    // must not displace a later winner.
    if (winner.time >= mDatabase.integer("SELECT time FROM jackpot_winner")) {
        mDatabase.run("REPLACE INTO jackpot_winner VALUES (1, ?, ?, ?, ?)",
                      {winner.time, winner.account, winner.name, winner.socialId});
    }
}

void Jackpots::payFriend(const Machine& machine, Millis time) {
    const Friend& winner = luckyFriend(time / MINUTE);
    pay(machine, {time, 0, std::string(winner.name), std::string(winner.id)});
}

std::optional<JackpotWinner> Jackpots::recentWinner() {
    const Millis now = mClock.now();
    Rows rows = mDatabase.query("SELECT time, account, name, social_id FROM jackpot_winner WHERE time BETWEEN ? AND ?",
                                {now - NEWS_LIFETIME, now});
    if (!rows.next())
        return std::nullopt;
    return JackpotWinner{rows.integer(0), rows.integer(1), rows.text(2), rows.text(3)};
}

void Jackpots::heat(const Machine& machine) {
    const JackpotRules& rules = machine.jackpot;
    // The growth formula of read solved for time, without stakes: a peak of 3 and hotFrom of 2
    // give 0.5, half a round. The extra second keeps rounding from leaving the amount just short.
    const double progress = (rules.hotFrom - 1) / (rules.peak - 1);
    startRound(machine, mClock.now() - toInt64(progress * static_cast<double>(rules.round)) - SECOND);
}

// The round returned began at or before now and less than one length ago, which keeps the progress
// in read from 0 to below 1.
Jackpots::Round Jackpots::currentRound(const Machine& machine, Millis now) {
    const Millis length = machine.jackpot.round;
    const auto stored = storedRound(machine);
    // Also when the clock has been put back.
    if (!stored || stored->since > now) {
        // Spread over the first half of their rounds, the machines do not all turn hot together.
        const auto& machines = mRules.machines;
        const auto place = std::ranges::find(machines, machine.sku, [](const auto& entry) { return entry.first; });
        // With four machines and rounds of 60 minutes, the first starts 7.5 minutes ago and the
        // last 30.
        return startRound(machine, now - length / 2 * (place - machines.begin() + 1) / std::ssize(machines));
    }
    if (now - stored->since < length)
        return *stored;
    // Skips over rounds that nobody read: begun at 0 with a length of 10, at 37 the last end is
    // 30. One friend is paid, for that end, and payFriend stores the same new round that is
    // returned here.
    const Millis lastEnd = now - (now - stored->since) % length;
    payFriend(machine, lastEnd);
    return {lastEnd, 0};
}

std::optional<Jackpots::Round> Jackpots::storedRound(const Machine& machine) {
    Rows rows = mDatabase.query("SELECT since, stakes FROM jackpots WHERE machine = ?", {machine.sku});
    return rows.next() ? std::optional(Round{rows.integer(0), rows.integer(1)}) : std::nullopt;
}

Jackpots::Round Jackpots::startRound(const Machine& machine, Millis since) {
    mDatabase.run("REPLACE INTO jackpots VALUES (?, ?, 0)", {machine.sku, since});
    return {since, 0};
}

} // namespace vespry::server
