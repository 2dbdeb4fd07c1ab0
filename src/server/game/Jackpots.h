#pragma once

#include "server/Units.h"

#include <optional>
#include <string>

namespace vespry::server {

class Clock;
class Database;
struct GameRules;
struct Machine;

struct Jackpot {
    Coins amount = 0;
    bool isHot = false;
};

struct JackpotWinner {
    Millis time = 0;
    /// 0 for a made-up friend.
    AccountId account = 0;
    std::string name;
    /// Empty for a guest.
    std::string socialId;
};

/// The machines' jackpots, which all players share. They grow with the stakes and, as if others were playing too, with
/// time; one that nobody wins within its round goes to a made-up friend.
class Jackpots {
public:
    Jackpots(Database& database, const GameRules& rules, const Clock& clock)
        : mDatabase(database), mRules(rules), mClock(clock) {}

    Jackpot read(const Machine& machine);
    void addStake(const Machine& machine, Coins stake);

    /// Starts the machine's jackpot again from its base.
    void pay(const Machine& machine, const JackpotWinner& winner);
    void payFriend(const Machine& machine, Millis time);
    /// The latest winner on any machine, for as long as that is news.
    std::optional<JackpotWinner> recentWinner();

    void heat(const Machine& machine);

private:
    struct Round {
        Millis since = 0;
        Coins stakes = 0;
    };

    Round currentRound(const Machine& machine, Millis now);
    std::optional<Round> storedRound(const Machine& machine);
    Round startRound(const Machine& machine, Millis since);

    Database& mDatabase;
    const GameRules& mRules;
    const Clock& mClock;
};

} // namespace vespry::server
