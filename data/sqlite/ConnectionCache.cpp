/*
 * Keeps prepared statements by their SQL text and checked tables by name for one connection. Sync
 * compares the schema cookie with the remembered one before the checked tables are used, and
 * Resync adopts the cookie after a change of our own. StatementLease resets a statement but leaves
 * finalizing to Clear.
 */
#include "data/sqlite/ConnectionCache.h"

#include <sqlcipher/sqlite3.h>

namespace Shared::Database {

ConnectionCache::~ConnectionCache() {
    Clear();
}

sqlite3_stmt* ConnectionCache::Statement(sqlite3* db, const std::string& sql) {
    auto it = _statements.find(sql);
    if (it != _statements.end())
        return it->second;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &stmt, nullptr) != SQLITE_OK) {
        if (stmt)
            sqlite3_finalize(stmt);
        return nullptr;
    }
    _statements.emplace(sql, stmt);
    return stmt;
}

std::int64_t ConnectionCache::ReadCookie(sqlite3* db) {
    StatementLease st(Statement(db, "PRAGMA schema_version;"));
    if (!st.Handle || sqlite3_step(st.Handle) != SQLITE_ROW)
        return -1;
    return sqlite3_column_int64(st.Handle, 0);
}

bool ConnectionCache::Sync(sqlite3* db) {
    std::int64_t cookie = ReadCookie(db);
    // A first cookie of 5 differs from the initial -1, and a failed read gives -1; both leave no
    // table checked.
    if (cookie < 0 || cookie != _cookie)
        _checked.clear();
    _cookie = cookie;
    return cookie >= 0;
}

void ConnectionCache::Resync(sqlite3* db) {
    _cookie = ReadCookie(db);
    if (_cookie < 0)
        _checked.clear();
}

// The count must match exactly, so a longer description of a checked table is looked at again.
bool ConnectionCache::IsChecked(const std::string& table, size_t columns) const {
    auto it = _checked.find(table);
    return it != _checked.end() && it->second == columns;
}

void ConnectionCache::Clear() {
    for (auto& [sql, stmt] : _statements)
        sqlite3_finalize(stmt);
    _statements.clear();
    _checked.clear();
    _cookie = -1;
}

StatementLease::~StatementLease() {
    if (Handle) {
        sqlite3_reset(Handle);
        sqlite3_clear_bindings(Handle);
    }
}

} // namespace Shared::Database
