#pragma once

#include "server/Units.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vespry::server {

class Database;

/// The logins, and the results of their latest actions, from which a resend is answered.
class Sessions {
public:
    using Id = std::int64_t;

    /// A packet with all its resends holds fewer actions than this.
    static constexpr std::int64_t RESULTS_KEPT = 64;

    explicit Sessions(Database& database) : mDatabase(database) {}

    Id open(AccountId account);
    bool belongsTo(Id session, AccountId account);
    /// Ends the account's earlier sessions. This waits for a session's first action, because a login post that had
    /// timed out may still arrive after the one that the client goes on with.
    void supersedeEarlier(Id session, AccountId account);

    /// 0 before the first.
    std::int64_t lastAction(Id session);
    std::optional<std::string> result(Id session, std::int64_t action);
    void storeResult(Id session, std::int64_t action, std::string_view result);

    /// The account that logged in last; 0 for none.
    AccountId latestAccount();

private:
    Database& mDatabase;
};

} // namespace vespry::server
