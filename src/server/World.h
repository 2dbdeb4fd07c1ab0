#pragma once

#include "server/Clock.h"
#include "server/Controls.h"
#include "server/RecentActions.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Identities.h"
#include "server/accounts/Secrets.h"
#include "server/game/Jackpots.h"
#include "server/game/Sessions.h"
#include "server/odds/Dice.h"
#include "server/rules/GameRules.h"
#include "server/storage/DataDirectory.h"
#include "server/storage/Database.h"

#include <deque>
#include <string>
#include <vector>

namespace vespry::server {

struct ServerOptions;

/// Everything that the routes read and change. One request at a time has it, inside one transaction.
struct World {
    explicit World(const ServerOptions& options);

    const GameRules rules;
    const std::string salt;
    const DataDirectory directory;
    const Secrets secrets;
    Database database;
    Clock clock;
    Dice dice;

    Accounts accounts{database, secrets};
    Identities identities{database};
    Sessions sessions{database};
    Jackpots jackpots{database, rules, clock};

    // What `Controls` sets and reads
    std::deque<ForcedSpin> forcedSpins;
    std::vector<Controls::PlayerEdit> newPlayerEdits;
    std::string customizer;
    RecentActions recentActions;
};

} // namespace vespry::server
