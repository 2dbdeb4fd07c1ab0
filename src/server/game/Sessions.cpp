/*
 * Keeps logins and the answers to their actions in two tables, where a higher session id stands
 * for a later login. An answer is stored under its session and action number, so that a resend can
 * be given the same text. Superseding a login drops its answers with it.
 */
#include "server/game/Sessions.h"

#include "server/storage/Database.h"

namespace vespry::server {

Sessions::Id Sessions::open(AccountId account) {
    return mDatabase.insert("INSERT INTO sessions (account) VALUES (?)", {account});
}

bool Sessions::belongsTo(Id session, AccountId account) {
    return mDatabase.integer("SELECT account FROM sessions WHERE id = ?", {session}) == account;
}

void Sessions::supersedeEarlier(Id session, AccountId account) {
    // Results go first: they are found through the session rows that the next statement deletes.
    mDatabase.run("DELETE FROM results WHERE session IN (SELECT id FROM sessions WHERE account = ? AND id < ?)",
                  {account, session});
    mDatabase.run("DELETE FROM sessions WHERE account = ? AND id < ?", {account, session});
}

std::int64_t Sessions::lastAction(Id session) {
    return mDatabase.integer("SELECT max(action) FROM results WHERE session = ?", {session});
}

std::optional<std::string> Sessions::result(Id session, std::int64_t action) {
    Rows rows = mDatabase.query("SELECT result FROM results WHERE session = ? AND action = ?", {session, action});
    return rows.next() ? std::optional(rows.text(0)) : std::nullopt;
}

void Sessions::storeResult(Id session, std::int64_t action, std::string_view result) {
    // With actions numbered one by one, action 128 drops the results up to 64 and leaves 64; by
    // action 191 there are 127.
    mDatabase.run("INSERT INTO results VALUES (?, ?, ?)", {session, action, result});
    // Dropping old results in batches spares most commits a page.
    if (action % RESULTS_KEPT == 0)
        mDatabase.run("DELETE FROM results WHERE session = ? AND action <= ?", {session, action - RESULTS_KEPT});
}

AccountId Sessions::latestAccount() {
    return mDatabase.integer("SELECT account FROM sessions ORDER BY id DESC LIMIT 1");
}

} // namespace vespry::server
