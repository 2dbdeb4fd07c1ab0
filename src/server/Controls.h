#pragma once

#include "base/Url.h"
#include "base/Value.h"
#include "server/RecentActions.h"
#include "server/Units.h"
#include "server/accounts/Player.h"
#include "server/http/Fault.h"
#include "server/odds/ForcedSpin.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vespry::server {

class Backend;

/// An order that a store receipt brought to an account.
struct StoreOrder {
    std::string id;
    AccountId account = 0;
    std::string sku;
    bool delivered = false;
};

/// What a test may set and read behind the server's back. Every call is safe while requests are being answered.
class Controls {
public:
    /// Of these controls an edit may call `now` alone.
    using PlayerEdit = std::function<void(Player&)>;

    /// Stands for the account that logged in last.
    static constexpr AccountId CURRENT = 0;

    explicit Controls(Backend& backend) : mBackend(backend) {}

    /// From now on every draw but that of secrets follows from the seed.
    void setSeed(std::uint64_t seed);
    /// Queues the outcome of a coming spin.
    void forceSpin(const ForcedSpin& spin);

    Millis now() const;
    /// Stops the clock at that moment.
    void setTime(Millis time);
    void advanceTime(Millis length);

    /// Throws a `ServerError` when there is no such account.
    Player player(AccountId account = CURRENT) const;
    /// The account that logged in last. Throws a `ServerError` when none has.
    AccountId currentAccount() const;
    /// When the edit changes the experience but not the level, the level follows without paying a reward.
    void editPlayer(const PlayerEdit& edit, AccountId account = CURRENT);
    /// Applies the edit, after those given before, to every account that is made from now on.
    void prepareNewPlayers(PlayerEdit edit);
    /// New players have finished the tutorial, and have neither a bonus to collect nor a free card waiting.
    void skipIntroductions();

    /// The experience with which that level begins.
    std::int64_t xpOfLevel(int level) const;

    Coins jackpot(const std::string& machine) const;
    /// Moves the machine's jackpot to the point at which it turns hot.
    void heatJackpot(const std::string& machine);
    /// One of the made-up friends wins the machine's jackpot now.
    void giveJackpotToFriend(const std::string& machine);

    /// The "customizer" text of profile answers. The server itself keeps to the rules files.
    void setCustomizer(std::string document);

    void addFault(Fault fault);
    /// Also lets held requests go on.
    void clearFaults();

    /// The latest actions, oldest first: a thousand, or fewer when large ones would take more than a few megabytes. A
    /// resent action is there once.
    std::vector<ActionRecord> actions() const;
    /// Of every account, oldest first.
    std::vector<StoreOrder> orders() const;
    /// The query variables of the well-signed tracking events, oldest first.
    std::vector<Url::Variables> trackedEvents() const;
    /// The ids of the account's friends, as its next request for them would find them; a guest has none. Throws a
    /// `ServerError` when there is no such account.
    std::vector<std::string> friends(AccountId account = CURRENT);

private:
    Backend& mBackend;
};

} // namespace vespry::server
