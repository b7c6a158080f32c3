#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>

struct sqlite3;
struct sqlite3_stmt;

namespace Shared::Database {

// What one connection keeps between operations: its prepared statements, and the tables it has checked
// (present, with at least so many columns). Statements survive schema changes (SQLite prepares them again
// itself); the checked tables do not: they are trusted only while the schema cookie is the one seen when
// they were checked, and are forgotten when a transaction that may have made them rolls back. Everything
// goes with the connection.
class ConnectionCache {
public:
    ConnectionCache() = default;
    ~ConnectionCache();
    ConnectionCache(const ConnectionCache&) = delete;
    ConnectionCache& operator=(const ConnectionCache&) = delete;

    // The statement for sql on db, prepared on first use; null (and nothing kept) when it does not prepare.
    // The caller resets it after use (StatementLease does).
    sqlite3_stmt* Statement(sqlite3* db, const std::string& sql);

    // Reads the schema cookie; when it moved since the last look (a change this cache did not make), every
    // checked table is forgotten. False when the cookie cannot be read (nothing is trusted then).
    bool Sync(sqlite3* db);
    // After a schema change of our own: the new cookie is the one the checked tables hold under.
    void Resync(sqlite3* db);
    bool IsChecked(const std::string& table, size_t columns) const;
    void MarkChecked(const std::string& table, size_t columns) { _checked[table] = columns; }
    void Forget(const std::string& table) { _checked.erase(table); }
    void ForgetTables() { _checked.clear(); }

    // Finalizes every statement and forgets every table (before the connection closes).
    void Clear();

private:
    std::int64_t ReadCookie(sqlite3* db);

    std::unordered_map<std::string, sqlite3_stmt*> _statements;
    std::unordered_map<std::string, size_t> _checked;
    std::int64_t _cookie = -1;
};

// A cached statement for the length of one use: reset and unbound when the lease ends, so it never holds a
// read open or a stale binding into the next operation.
class StatementLease {
public:
    explicit StatementLease(sqlite3_stmt* stmt) : Handle(stmt) {}
    ~StatementLease();
    StatementLease(const StatementLease&) = delete;
    StatementLease& operator=(const StatementLease&) = delete;
    sqlite3_stmt* const Handle;
};

} // namespace Shared::Database
