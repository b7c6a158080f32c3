#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "data/sqlite/ConnectionCache.h"
#include "data/sqlite/DataTable.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Shared::Database {

// Binds the fields of one row to the insert statement, by each column's type text.
class RowBinder {
public:
    bool Int(size_t column, std::int64_t value);
    bool Real(size_t column, double value);
    bool Text(size_t column, std::string_view value);

private:
    friend class SQLiteHelper;
    RowBinder(sqlite3_stmt* stmt, const std::vector<std::string>& attrs) : _stmt(stmt), _attrs(attrs) {}
    sqlite3_stmt* _stmt;
    const std::vector<std::string>& _attrs;
};

// The only code that talks to SQLCipher. One keyed connection serves the whole process: it is opened on
// first use (key derivation is slow) and closed at quit or by Close. Every public operation runs atomically
// in a transaction of its own, or inside the one RunInTransaction holds open, which a failure of any
// operation in it rolls back whole. Operations report
// through result codes, never exceptions; LastError says what went wrong for a screen to show.
class SQLiteHelper : public Shared::Singleton<SQLiteHelper> {
public:
    // The C interface's codes (its own names are macros, so they cannot be reused here).
    struct Define {
        static constexpr const char* DB_NAME = "tmp.png";
        static constexpr int Ok = 0;      // SQLITE_OK
        static constexpr int Error = 1;   // SQLITE_ERROR
        static constexpr int Row = 100;   // SQLITE_ROW
        static constexpr int Done = 101;  // SQLITE_DONE
        static constexpr int Integer = 1; // SQLITE_INTEGER
        static constexpr int Float = 2;   // SQLITE_FLOAT
        static constexpr int Text = 3;    // SQLITE_TEXT
        static constexpr int Blob = 4;    // SQLITE_BLOB
        static constexpr int Null = 5;    // SQLITE_NULL
    };
    enum class TableState {
        NOT_EXIST_TABLE = 0,
        EXIST_TABLE = 1,
        ERROR_PREPARE_SQL = 2,
        ERROR_EXECUTE_SQL = 3,
        ERROR_UNKNOWN = 4,
    };
    // The passphrase of the database; nothing when it cannot be read.
    using KeySource = std::function<std::optional<std::string>()>;
    // Fills row `row` through the binder; false fails the write.
    using RowSource = std::function<bool(size_t row, RowBinder& binder)>;

    static constexpr const char* Dllimport = "sqlcipher";

    ~SQLiteHelper();

    // The persistent data folder joined with DB_NAME, fixed when the helper is made.
    const std::filesystem::path& DatabasePath() const { return _databasePath; }
    void SetKeySource(KeySource source) { _keySource = std::move(source); }

    // Opens and keys the kept connection unless it is open. A wrong key or a file that is no database of
    // ours is an error here, not later.
    int Open();
    void Close();
    bool IsOpen() const { return _db != nullptr; }
    sqlite3* DatabasePtr() const { return _db; }
    const std::string& LastError() const { return _lastError; }

    int CreateTable(const std::string& table, const std::vector<std::string>& attrs,
                    const std::vector<std::string>& names, const std::vector<std::string>& defaults);
    int InsertData(const std::string& table, const std::vector<std::string>& attrs,
                   const std::vector<std::string>& names, size_t rowCount, const RowSource& rows);
    DataTable GetAllData(const std::string& table);
    DataTable GetDataById(const std::string& table, std::int64_t id);
    int CountAllData(const std::string& table);
    int InsertInitData(const std::string& table);
    int ExecuteWithTransaction(const std::string& sql);
    bool DropTable(const std::string& table);
    int ExecDeleteAll(const std::string& table);
    TableState IsExistTable(const std::string& table);

    // Runs work inside one transaction: it is kept only when work returns true and every operation in
    // it succeeded; otherwise nothing of it reaches the file.
    int RunInTransaction(const std::function<bool()>& work);
    // Queues `done` for the end of the outermost transaction now running, told whether it reached the
    // file (an operation's own success inside it is not final). False, and nothing queued, when no
    // transaction is running.
    bool AtTransactionEnd(std::function<void(bool committed)> done);
    bool InTransaction() const { return _depth > 0; }

    // Copies each named table that is stored (its stored definition and every row that can be read) into
    // a new database file at `target`, keyed like this one and flushed to the disk. Tables that could not
    // be read, wholly or in part, are added to `unreadable`. False when the new file cannot be written.
    bool CopyTablesToNewFile(const std::filesystem::path& target, const std::vector<std::string>& tables,
                             std::vector<std::string>& unreadable);
    // Closes the connection, puts `replacement` in place of the database file in one rename (the folder
    // flushed after it) and opens the file again. Not while a transaction runs.
    int ReplaceDatabaseFile(const std::filesystem::path& replacement);

private:
    friend class Shared::Singleton<SQLiteHelper>;
    friend class Savepoint;
    SQLiteHelper();

    int Fail(std::string message);
    int Exec(const char* sql);
    // The same for the few texts run on every write (BEGIN, COMMIT, ROLLBACK), through a kept statement.
    int ExecKept(const std::string& sql);
    int Prepare(const std::string& sql, sqlite3_stmt** stmt);
    bool MigrateColumns(const std::string& table, const std::vector<std::string>& completed,
                        const std::vector<std::string>& names);
    DataTable ExecuteQuery(const std::string& sql, std::optional<std::int64_t> id);
    bool BeginSavepoint();
    bool EndSavepoint(bool keep);
    void FinishTransaction(bool committed);

    std::filesystem::path _databasePath;
    KeySource _keySource;
    sqlite3* _db = nullptr;
    ConnectionCache _connection; // statements and checked tables of _db
    std::string _lastError;
    int _depth = 0;        // operations running inside the open transaction
    bool _aborted = false; // one of them failed: the transaction is rolled back when the outermost ends
    std::vector<std::function<void(bool)>> _atTransactionEnd;
};

} // namespace Shared::Database
