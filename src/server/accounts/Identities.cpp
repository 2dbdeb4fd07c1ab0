/*
 * Stores devices and social users in one table, told apart by the `social` column, and access
 * tokens in another. Secrets and tokens are returned once, when made, and looked up or compared by
 * hash afterwards. Lookups give a copy of the row, so a changed `Identity` takes effect only
 * through `save`.
 */
#include "server/accounts/Identities.h"

#include "server/accounts/Secrets.h"
#include "server/storage/Database.h"

namespace vespry::server {
namespace {

constexpr std::size_t ID_LENGTH = 24;

// Every query whose row comes here must select id, name, account and fan first, in this order.
Identity identityOf(const Rows& row) {
    return {row.text(0), row.text(1), row.integer(2), row.integer(3) != 0};
}

std::optional<Identity> firstOf(Rows rows) {
    return rows.next() ? std::optional(identityOf(rows)) : std::nullopt;
}

} // namespace

Identities::Credentials Identities::create(Kind kind, std::string_view name) {
    Credentials credentials{Secrets::randomText().substr(0, ID_LENGTH), Secrets::randomText()};
    // The kind is stored as its number, and `socialUserOf` tests that column as a truth value.
    // DEVICE must therefore stay 0 and SOCIAL nonzero.
    mDatabase.run("INSERT INTO identities (id, social, secret_hash, name) VALUES (?, ?, ?, ?)",
                  {credentials.id, std::int64_t{kind}, Secrets::hash(credentials.secret), name});
    return credentials;
}

std::optional<Identity> Identities::findBySecret(Kind kind, std::string_view id, std::string_view secret) {
    // The hash is selected last, behind the four columns that `identityOf` reads.
    constexpr int HASH_COLUMN = 4;
    Rows rows =
        mDatabase.query("SELECT id, name, account, fan, secret_hash FROM identities WHERE id = ? AND social = ?",
                        {id, std::int64_t{kind}});
    if (!rows.next() || !Secrets::equal(rows.text(HASH_COLUMN), Secrets::hash(secret)))
        return std::nullopt;
    return identityOf(rows);
}

std::string Identities::issueAccessToken(std::string_view user) {
    std::string token = Secrets::randomText();
    mDatabase.run("INSERT INTO access_tokens VALUES (?, ?)", {Secrets::hash(token), user});
    return token;
}

void Identities::revokeAccessToken(std::string_view token) {
    mDatabase.run("DELETE FROM access_tokens WHERE hash = ?", {Secrets::hash(token)});
}

std::optional<Identity> Identities::findByAccessToken(std::string_view token) {
    // The search compares hashes, so its timing tells nothing about a token.
    return firstOf(
        mDatabase.query("SELECT id, name, account, fan FROM access_tokens JOIN identities ON id = user WHERE hash = ?",
                        {Secrets::hash(token)}));
}

std::optional<Identity> Identities::socialUserOf(AccountId account) {
    return firstOf(
        mDatabase.query("SELECT id, name, account, fan FROM identities WHERE account = ? AND social", {account}));
}

// Counts devices and social users alike.
int Identities::countLinkedTo(AccountId account) {
    return static_cast<int>(mDatabase.integer("SELECT count(*) FROM identities WHERE account = ?", {account}));
}

// The name is not written, so a change to it in the `Identity` is lost.
void Identities::save(const Identity& identity) {
    mDatabase.run("UPDATE identities SET account = ?, fan = ? WHERE id = ?",
                  {identity.account, std::int64_t{identity.isFan}, identity.id});
}

} // namespace vespry::server
