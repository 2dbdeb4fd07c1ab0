/*
 * Wraps one SQLite connection and keeps its prepared statements by their text for reuse. The
 * methods integer, run and insert build on query, which binds the parameters and returns Rows to
 * step through. Rows only borrows its statement, so the same SQL must not be queried again while
 * earlier Rows of it live, and no Rows may outlive the Database.
 */
#include "server/storage/Database.h"

#include "server/ServerError.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace vespry::server {
namespace {

[[noreturn]] void fail(sqlite3* connection) {
    const char* file = sqlite3_db_filename(connection, "main");
    throw ServerError(fmt::format("{}: {}", file ? file : "database", sqlite3_errmsg(connection)));
}

void check(int result, sqlite3* connection) {
    if (result != SQLITE_OK)
        fail(connection);
}

int bind(sqlite3_stmt* statement, int index, std::int64_t number) {
    return sqlite3_bind_int64(statement, index, number);
}

int bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // A null pointer would bind NULL instead of an empty text, and an empty view may hold one.
    // SQLITE_TRANSIENT has SQLite copy the text, whose owner may be gone before the rows are read.
    return sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT);
}

} // namespace

// The deleter resets the statement instead of finalizing it, as the Database owns it. The reset
// also ends a read that was left halfway.
Rows::Rows(sqlite3_stmt* statement) : mStatement(statement, sqlite3_reset) {}

// Must not be called again after false, since SQLite would then start the statement anew.
bool Rows::next() {
    const int result = sqlite3_step(mStatement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail(sqlite3_db_handle(mStatement.get()));
    return result == SQLITE_ROW;
}

std::int64_t Rows::integer(int column) const {
    return sqlite3_column_int64(mStatement.get(), column);
}

std::string Rows::text(int column) const {
    const auto* bytes = sqlite3_column_text(mStatement.get(), column);
    // The text is fetched before its length, so that the length is that of the converted text.
    // NULL becomes an empty string.
    return {bytes, bytes + sqlite3_column_bytes(mStatement.get(), column)};
}

Database::Database(const std::filesystem::path& file) : mConnection(nullptr, sqlite3_close_v2) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // SQLite may hand out a connection even when opening fails; owning it before the check gets it
    // closed.
    mConnection.reset(connection);
    if (result != SQLITE_OK)
        throw ServerError(fmt::format("{}: {}", file.string(), sqlite3_errstr(result)));
    runScript("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
}

Rows Database::query(Sql sql, Parameters parameters) {
    auto known = mStatements.find(sql.text);
    if (known == mStatements.end()) {
        sqlite3_stmt* prepared = nullptr;
        check(sqlite3_prepare_v2(mConnection.get(), sql.text.data(), -1, &prepared, nullptr), mConnection.get());
        known = mStatements.try_emplace(sql.text, prepared, sqlite3_finalize).first;
    }
    sqlite3_stmt* statement = known->second.get();
    int index = 0;
    // SQLite counts parameters from 1. Bindings survive a reset, so a call must give all of them,
    // or a value from the previous call stays in place.
    for (const auto& parameter : parameters)
        check(std::visit([&](auto value) { return bind(statement, ++index, value); }, parameter), mConnection.get());
    return Rows(statement);
}

std::int64_t Database::integer(Sql sql, Parameters parameters) {
    Rows rows = query(sql, parameters);
    return rows.next() ? rows.integer(0) : 0;
}

int Database::run(Sql sql, Parameters parameters) {
    query(sql, parameters).next();
    // After a statement such as BEGIN this is still the count of an earlier change.
    return sqlite3_changes(mConnection.get());
}

std::int64_t Database::insert(Sql sql, Parameters parameters) {
    run(sql, parameters);
    return sqlite3_last_insert_rowid(mConnection.get());
}

void Database::runScript(Sql script) {
    check(sqlite3_exec(mConnection.get(), script.text.data(), nullptr, nullptr, nullptr), mConnection.get());
}

void Database::rollBack() noexcept {
    // Autocommit is off while a transaction is open, so nothing happens after a commit. The result
    // is ignored because a destructor calls this and must not throw.
    if (!sqlite3_get_autocommit(mConnection.get()))
        sqlite3_exec(mConnection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

} // namespace vespry::server
