/*
 * Stores each account as a row with the whole player as JSON, so loading and saving always move
 * all the progress at once. Requests are authenticated by deriving the token again from the
 * account id and comparing it with the one sent.
 */
#include "server/accounts/Accounts.h"

#include "server/accounts/Secrets.h"
#include "server/http/Request.h"
#include "server/http/Response.h"
#include "server/storage/Database.h"

#include <charconv>

namespace vespry::server {

AccountId Accounts::create(const Player& player) {
    return mDatabase.insert("INSERT INTO accounts (player) VALUES (?)", {player.toJson()});
}

bool Accounts::exists(AccountId account) {
    return mDatabase.integer("SELECT 1 FROM accounts WHERE id = ?", {account}) != 0;
}

Player Accounts::load(AccountId account) {
    Rows rows = mDatabase.query("SELECT player FROM accounts WHERE id = ?", {account});
    return Player::fromJson(rows.next() ? rows.text(0) : "");
}

void Accounts::save(AccountId account, const Player& player) {
    mDatabase.run("UPDATE accounts SET player = ? WHERE id = ?", {player.toJson(), account});
}

std::string Accounts::token(AccountId account) const {
    return mSecrets.derive("account", std::to_string(account));
}

AccountId Accounts::authenticate(const Request& request) {
    const AccountId account = parseId(request.require("uid"));
    // The token follows from the number alone, so a matching one does not show that the account is
    // stored; `exists` settles that.
    if (!Secrets::equal(request.require("token"), token(account)) || !exists(account))
        throw Refusal(Status::UNAUTHORIZED, "unknown account or wrong token");
    return account;
}

AccountId Accounts::parseId(std::string_view text) {
    AccountId account = 0;
    const char* end = text.data() + text.size();
    // The parse must reach the end: "12a" stops at the letter and gives 0. A number too large for
    // the type leaves `account` at its initial 0.
    return std::from_chars(text.data(), end, account).ptr == end ? account : 0;
}

} // namespace vespry::server
