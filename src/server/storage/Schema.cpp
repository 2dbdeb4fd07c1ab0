/*
 * Creates the tables and indexes in one transaction, so a failure leaves none of the new ones
 * behind. It can run at every start, because IF NOT EXISTS passes over what is there; for the same
 * reason, a column changed here does not reach a table that already exists. Accounts are referred
 * to by plain numbers without foreign keys, so the code that writes them must keep them
 * consistent.
 */
#include "server/storage/Schema.h"

#include "server/storage/Database.h"

namespace vespry::server {

void createTables(Database& database) {
    Transaction transaction(database);
    // AUTOINCREMENT keeps the id of a deleted account or session from being given out again, and
    // it starts at 1, which leaves 0 free for none. The orders keep their rowid, unlike the other
    // tables with a text key, because the latest order is found by the highest one. The CHECK
    // holds jackpot_winner to a single row.
    database.runScript(R"(
        CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL);

        -- Devices and users of the social network. Account 0 is none.
        CREATE TABLE IF NOT EXISTS identities (
            id TEXT PRIMARY KEY, social INTEGER NOT NULL, secret_hash TEXT NOT NULL, name TEXT NOT NULL,
            account INTEGER NOT NULL DEFAULT 0, fan INTEGER NOT NULL DEFAULT 0) WITHOUT ROWID;
        CREATE INDEX IF NOT EXISTS identities_by_account ON identities (account);
        CREATE TABLE IF NOT EXISTS access_tokens (hash TEXT PRIMARY KEY, user TEXT NOT NULL) WITHOUT ROWID;

        CREATE TABLE IF NOT EXISTS sessions (id INTEGER PRIMARY KEY AUTOINCREMENT, account INTEGER NOT NULL);
        CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (account);
        CREATE TABLE IF NOT EXISTS results (
            session INTEGER, action INTEGER, result TEXT NOT NULL, PRIMARY KEY (session, action)) WITHOUT ROWID;

        CREATE TABLE IF NOT EXISTS jackpots (
            machine TEXT PRIMARY KEY, since INTEGER NOT NULL, stakes INTEGER NOT NULL) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS jackpot_winner (
            id INTEGER PRIMARY KEY CHECK (id = 1), time INTEGER NOT NULL, account INTEGER NOT NULL,
            name TEXT NOT NULL, social_id TEXT NOT NULL);

        CREATE TABLE IF NOT EXISTS friendships (
            user TEXT, friend TEXT, relation INTEGER NOT NULL, accepts_at INTEGER NOT NULL,
            next_gift_at INTEGER NOT NULL, may_receive_at INTEGER NOT NULL, PRIMARY KEY (user, friend)) WITHOUT ROWID;
        -- The answer to each account's last acceptance of each friend's gift, for a request that comes again.
        CREATE TABLE IF NOT EXISTS accepted_gifts (
            account INTEGER, friend TEXT, request_id TEXT NOT NULL, answer TEXT NOT NULL,
            PRIMARY KEY (account, friend)) WITHOUT ROWID;

        CREATE TABLE IF NOT EXISTS orders (
            id TEXT PRIMARY KEY, account INTEGER NOT NULL, sku TEXT NOT NULL, delivered INTEGER NOT NULL DEFAULT 0);
        CREATE INDEX IF NOT EXISTS orders_by_account ON orders (account, delivered);

        CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY, query TEXT NOT NULL);
    )");
    // Without this call the destructor would roll the tables back.
    transaction.commit();
}

} // namespace vespry::server
