#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace vespry::server {

/// The text of a statement. Only a constant converts to it, so no request can put its own text into one.
struct Sql {
    consteval Sql(const char* constant) : text(constant) {}

    std::string_view text;
};

/// The rows of a query, read one by one.
class Rows {
public:
    explicit Rows(sqlite3_stmt* statement);

    /// Moves to the next row; false when there is none.
    bool next();
    std::int64_t integer(int column) const;
    std::string text(int column) const;

private:
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> mStatement;
};

/// An SQLite file whose commits are on disk when they return. Each statement is prepared once. Failures throw a
/// `ServerError`. Not for two threads at a time.
class Database {
public:
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;

    explicit Database(const std::filesystem::path& file);

    Rows query(Sql sql, Parameters parameters = {});
    /// The first column of the first row; 0 when there is none.
    std::int64_t integer(Sql sql, Parameters parameters = {});
    /// Returns the number of rows that it changed.
    int run(Sql sql, Parameters parameters = {});
    /// Returns the id of the new row.
    std::int64_t insert(Sql sql, Parameters parameters = {});
    /// Several statements without parameters.
    void runScript(Sql script);

    /// Undoes the open transaction, if there is one.
    void rollBack() noexcept;

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
    std::unordered_map<std::string_view, std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>> mStatements;
};

/// What is stored during its life is kept only when `commit` is called.
class Transaction {
public:
    explicit Transaction(Database& database) : mDatabase(database) { mDatabase.run("BEGIN"); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() { mDatabase.rollBack(); }

    void commit() { mDatabase.run("COMMIT"); }

private:
    Database& mDatabase;
};

} // namespace vespry::server
