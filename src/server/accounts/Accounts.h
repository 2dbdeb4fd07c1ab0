#pragma once

#include "server/accounts/Player.h"

#include <string>
#include <string_view>

namespace vespry::server {

class Database;
class Secrets;
struct Request;

/// The stored accounts. An account's token is derived from the server key, so it is stored nowhere and never changes.
class Accounts {
public:
    Accounts(Database& database, const Secrets& secrets) : mDatabase(database), mSecrets(secrets) {}

    AccountId create(const Player& player);
    bool exists(AccountId account);
    Player load(AccountId account);
    void save(AccountId account, const Player& player);

    std::string token(AccountId account) const;
    /// The account that the request's "uid" and "token" prove; refuses the request when they prove none.
    AccountId authenticate(const Request& request);

    /// 0, which is no account's id, when the text is not a number.
    static AccountId parseId(std::string_view text);

private:
    Database& mDatabase;
    const Secrets& mSecrets;
};

} // namespace vespry::server
