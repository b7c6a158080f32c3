/*
 * Keeps one keyed SQLite connection, opened on demand, and runs table creation, row writes, reads
 * and whole-file copies over it. Writing operations hold a Savepoint, which counts nesting in
 * _depth: the outermost one issues BEGIN and COMMIT, and a failure at any level sets _aborted, so
 * the outermost end rolls everything back. Fail stores an error text in _lastError and yields
 * SQLITE_ERROR. ConnectionCache holds the kept statements and checked tables, so schema changes
 * are framed by Sync and Resync, and Close empties it before the connection goes.
 */
#include "data/sqlite/SQLiteHelper.h"

#include <fcntl.h>
#include <unistd.h>

#include <sqlcipher/sqlite3.h>

#include "app/resource/SaveStoreUtility.h"
#include "data/sqlite/QueryBuilder.h"
#include "engine/core/Runtime.h"

namespace Shared::Database {

namespace {
constexpr const char* kPrimaryKey = "INTEGER PRIMARY KEY NOT NULL";
constexpr const char* kInteger = "INTEGER NOT NULL";
constexpr const char* kReal = "REAL NOT NULL";
constexpr const char* kText = "TEXT NOT NULL";

enum class Kind { Integer, Real, Text, Unknown };
// Compares the whole type text, so the bare column type must be passed: "INTEGER NOT NULL" is
// Integer, while "INTEGER NOT NULL DEFAULT 0" is Unknown and cannot be bound.
Kind KindOf(const std::string& attr) {
    if (attr == kPrimaryKey || attr == kInteger)
        return Kind::Integer;
    if (attr == kReal)
        return Kind::Real;
    if (attr == kText)
        return Kind::Text;
    return Kind::Unknown;
}

// Finalizes a statement when it goes out of scope.
struct Statement {
    sqlite3_stmt* Handle = nullptr;
    ~Statement() {
        if (Handle)
            sqlite3_finalize(Handle);
    }
};
} // namespace

// A savepoint for one operation; rolled back unless committed.
class Savepoint {
public:
    explicit Savepoint(SQLiteHelper& helper) : _helper(helper), _ok(helper.BeginSavepoint()) {}
    ~Savepoint() {
        if (_ok && !_done)
            _helper.EndSavepoint(false);
    }
    bool Started() const { return _ok; }
    bool Commit() {
        // Set before the outcome is known: EndSavepoint lowers the depth even when the commit
        // fails, and a second call from the destructor would lower it twice.
        _done = true;
        return _ok && _helper.EndSavepoint(true);
    }

private:
    SQLiteHelper& _helper;
    bool _ok;
    bool _done = false;
};

// Columns count from 0 and SQLite parameters from 1, so column 0 binds parameter 1. The value 7
// goes into a real column as 7.0 and into a text column as "7". A column beyond the type list
// throws std::out_of_range.
bool RowBinder::Int(size_t column, std::int64_t value) {
    int index = static_cast<int>(column) + 1;
    switch (KindOf(_attrs.at(column))) {
    case Kind::Integer:
        return sqlite3_bind_int64(_stmt, index, value) == SQLITE_OK;
    case Kind::Real:
        return sqlite3_bind_double(_stmt, index, static_cast<double>(value)) == SQLITE_OK;
    case Kind::Text:
        return Text(column, std::to_string(value));
    case Kind::Unknown:
        return false;
    }
    return false;
}

bool RowBinder::Real(size_t column, double value) {
    int index = static_cast<int>(column) + 1;
    switch (KindOf(_attrs.at(column))) {
    case Kind::Real:
        return sqlite3_bind_double(_stmt, index, value) == SQLITE_OK;
    case Kind::Text:
        return Text(column, SqlConvert::FormatDouble(value));
    default:
        return false; // a fraction in an integer column is a fault of the caller
    }
}

// An integer column takes the words True and False as 1 and 0; other text must be accepted by
// ParseInt64, or by ParseDouble for a real column. Refused text binds nothing and returns false.
bool RowBinder::Text(size_t column, std::string_view value) {
    int index = static_cast<int>(column) + 1;
    switch (KindOf(_attrs.at(column))) {
    case Kind::Text:
        // SQLITE_TRANSIENT makes SQLite copy the bytes at once: Int passes a temporary string that
        // is gone before the statement is stepped.
        return sqlite3_bind_text(_stmt, index, value.data(), static_cast<int>(value.size()),
                                 SQLITE_TRANSIENT) == SQLITE_OK;
    case Kind::Integer: {
        if (value == "True")
            return sqlite3_bind_int64(_stmt, index, 1) == SQLITE_OK;
        if (value == "False")
            return sqlite3_bind_int64(_stmt, index, 0) == SQLITE_OK;
        auto v = SqlConvert::ParseInt64(value);
        return v && sqlite3_bind_int64(_stmt, index, *v) == SQLITE_OK;
    }
    case Kind::Real: {
        auto v = SqlConvert::ParseDouble(value);
        return v && sqlite3_bind_double(_stmt, index, *v) == SQLITE_OK;
    }
    case Kind::Unknown:
        return false;
    }
    return false;
}

// Sets only the path and the key source; the file is not touched and the key not asked for until
// Open. Without a current runtime the folder is empty and the path is just DB_NAME.
SQLiteHelper::SQLiteHelper() {
    std::filesystem::path folder;
    if (Engine::Runtime::HasCurrent())
        folder = Engine::Runtime::Current().App().PersistentDataPath;
    _databasePath = folder / Define::DB_NAME;
    _keySource = []() -> std::optional<std::string> {
        auto key = SaveStoreUtility::GetDBKey();
        if (!key)
            return std::nullopt;
        return key.Value();
    };
}

SQLiteHelper::~SQLiteHelper() {
    Close();
}

int SQLiteHelper::Fail(std::string message) {
    _lastError = std::move(message);
    return SQLITE_ERROR;
}

// Does nothing on an open connection, so operations can call it first. _db is set only after a
// read has proved the key; a failed open leaves the helper closed, and the next operation tries
// again with a newly fetched key.
int SQLiteHelper::Open() {
    if (_db)
        return SQLITE_OK;
    std::optional<std::string> key = _keySource ? _keySource() : std::nullopt;
    if (!key || key->empty())
        return Fail("The key of the save data is missing.");
    std::error_code ec;
    if (!_databasePath.parent_path().empty())
        std::filesystem::create_directories(_databasePath.parent_path(), ec);
    sqlite3* db = nullptr;
    int rc = sqlite3_open(_databasePath.string().c_str(), &db);
    if (rc != SQLITE_OK) {
        if (db)
            sqlite3_close(db);
        Fail("The save data file cannot be opened.");
        return rc;
    }
    sqlite3_key(db, key->data(), static_cast<int>(key->size()));
    // The key is only tried by the first read: a wrong key, a plain or a damaged file fail here.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return Fail("The save data cannot be read: the key is wrong or the file is damaged.");
    }
    _db = db;
    return SQLITE_OK;
}

// Cached statements are finalized first, because sqlite3_close_v2 keeps a connection alive while
// statements remain. _db and _depth are reset before the callbacks run, so a callback finds no
// transaction and FinishTransaction does not close again.
void SQLiteHelper::Close() {
    if (!_db)
        return;
    _connection.Clear();
    sqlite3_close_v2(_db);
    _db = nullptr;
    _depth = 0;
    _aborted = false;
    FinishTransaction(false); // a transaction cut short by the close never reached the file
}

int SQLiteHelper::Exec(const char* sql) {
    int rc = sqlite3_exec(_db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        Fail(std::string("Database statement failed: ") + sqlite3_errmsg(_db));
    return rc;
}

// Uses the statement cache, so BEGIN, COMMIT and ROLLBACK are prepared once per connection. The
// lease resets the statement on return, before a later Close can finalize it.
int SQLiteHelper::ExecKept(const std::string& sql) {
    StatementLease st(_connection.Statement(_db, sql));
    int rc = st.Handle ? sqlite3_step(st.Handle) : SQLITE_ERROR;
    if (rc == SQLITE_DONE || rc == SQLITE_ROW)
        return SQLITE_OK;
    Fail(std::string("Database statement failed: ") + sqlite3_errmsg(_db));
    return rc == SQLITE_OK ? SQLITE_ERROR : rc;
}

int SQLiteHelper::Prepare(const std::string& sql, sqlite3_stmt** stmt) {
    int rc = sqlite3_prepare_v2(_db, sql.c_str(), static_cast<int>(sql.size()), stmt, nullptr);
    if (rc != SQLITE_OK) {
        Fail(std::string("Database statement failed: ") + sqlite3_errmsg(_db));
        if (*stmt)
            sqlite3_finalize(*stmt);
        *stmt = nullptr;
    }
    return rc;
}

bool SQLiteHelper::BeginSavepoint() {
    if (Open() != SQLITE_OK)
        return false;
    // Only the outermost operation opens a transaction. Operations inside it need no savepoint of their own
    // (a savepoint inside a transaction journals every page it reuses, which doubles the cost of storing
    // a master group): any failure in them fails the whole transaction instead.
    if (_depth == 0) {
        _aborted = false;
        if (ExecKept("BEGIN;") != SQLITE_OK)
            return false;
    } else if (_aborted) {
        // An inner operation has already failed, so further work would only be rolled back.
        return false;
    }
    ++_depth;
    return true;
}

// When an inner operation fails, the depth goes from 2 to 1 and _aborted is set. If the outer one
// then asks to keep its work, the depth reaches 0, commit is false, and everything is rolled back.
// An inner success returns true at depth 1 although nothing is committed yet.
bool SQLiteHelper::EndSavepoint(bool keep) {
    --_depth;
    if (!keep)
        _aborted = true;
    if (_depth > 0)
        return keep && !_aborted;
    bool commit = !_aborted && !sqlite3_get_autocommit(_db); // some failures end the transaction themselves
    _aborted = false;
    if (commit && ExecKept("COMMIT;") == SQLITE_OK) {
        FinishTransaction(true);
        return true;
    }
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then be refused.
    if (!sqlite3_get_autocommit(_db))
        ExecKept("ROLLBACK;");
    _connection.ForgetTables(); // a table made or widened in the transaction is gone again
    FinishTransaction(false);
    return false;
}

void SQLiteHelper::FinishTransaction(bool committed) {
    // The list is moved out before the calls, so a callback may start a new transaction and
    // register for its end without disturbing this loop.
    auto done = std::move(_atTransactionEnd);
    _atTransactionEnd.clear();
    for (auto& d : done)
        d(committed);
    // A file opened while its folder was read-only stays read-only on this connection: open it afresh at
    // the next operation, so saving works again once the folder is writable.
    if (!committed && _db && sqlite3_db_readonly(_db, "main") == 1)
        Close();
}

bool SQLiteHelper::AtTransactionEnd(std::function<void(bool committed)> done) {
    // Outside a transaction done is not kept and will not be called; the caller learns this from
    // the false.
    if (_depth == 0 || !done)
        return false;
    _atTransactionEnd.push_back(std::move(done));
    return true;
}

// Work that returns false or throws leaves sp uncommitted, and its destructor rolls back. Writing
// operations inside work join this transaction; if one fails, the commit fails too, even when work
// returns true.
int SQLiteHelper::RunInTransaction(const std::function<bool()>& work) {
    Savepoint sp(*this);
    if (!sp.Started())
        return SQLITE_ERROR;
    if (!work())
        return SQLITE_ERROR;
    return sp.Commit() ? SQLITE_OK : SQLITE_ERROR;
}

SQLiteHelper::TableState SQLiteHelper::IsExistTable(const std::string& table) {
    if (Open() != SQLITE_OK)
        return TableState::ERROR_PREPARE_SQL;
    StatementLease st(
        _connection.Statement(_db, "SELECT count(*) FROM sqlite_master WHERE type='table' AND name=?;"));
    if (!st.Handle) {
        Fail(std::string("Database statement failed: ") + sqlite3_errmsg(_db));
        return TableState::ERROR_PREPARE_SQL;
    }
    sqlite3_bind_text(st.Handle, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(st.Handle) != SQLITE_ROW) {
        Fail(std::string("Database statement failed: ") + sqlite3_errmsg(_db));
        return TableState::ERROR_EXECUTE_SQL;
    }
    return sqlite3_column_int64(st.Handle, 0) > 0 ? TableState::EXIST_TABLE : TableState::NOT_EXIST_TABLE;
}

// Preparing the SELECT without stepping it is enough to learn the stored column count. With 3
// stored columns and 5 names, the loop adds names[3] and names[4]. The completed types carry the
// defaults, which SQLite needs to add a NOT NULL column.
bool SQLiteHelper::MigrateColumns(const std::string& table, const std::vector<std::string>& completed,
                                  const std::vector<std::string>& names) {
    Statement st;
    if (Prepare("SELECT * FROM " + table + " WHERE " + names.front() + " = 1", &st.Handle) != SQLITE_OK)
        return false;
    size_t stored = static_cast<size_t>(sqlite3_column_count(st.Handle));
    // Columns are matched by count: a description only ever grows at its end.
    for (size_t i = stored; i < names.size(); ++i) {
        if (!QueryBuilder::IsSafeName(names[i]))
            return Fail("Unsafe column name."), false;
        auto sql = QueryBuilder::AlterTableAddColumnQuery(table, names[i], completed[i]);
        if (Exec(sql.c_str()) != SQLITE_OK)
            return false;
    }
    return true;
}

int SQLiteHelper::CreateTable(const std::string& table, const std::vector<std::string>& attrs,
                              const std::vector<std::string>& names,
                              const std::vector<std::string>& defaults) {
    Savepoint sp(*this);
    if (!sp.Started())
        return SQLITE_ERROR;
    // A table this connection already made or checked needs no second look while the schema is unchanged.
    if (_connection.Sync(_db) && _connection.IsChecked(table, names.size()))
        return sp.Commit() ? SQLITE_OK : SQLITE_ERROR;
    // Built before the table is looked up, because an empty text also rejects a bad description of
    // an existing table; MigrateColumns relies on names not being empty.
    auto sql = QueryBuilder::CreateTableQuery(table, attrs, names, defaults);
    if (sql.empty())
        return Fail("Invalid table description for " + table + ".");
    switch (IsExistTable(table)) {
    case TableState::EXIST_TABLE:
        if (!MigrateColumns(table, QueryBuilder::GetInsertAttriList(attrs, defaults), names))
            return SQLITE_ERROR;
        break;
    case TableState::NOT_EXIST_TABLE: {
        Statement st;
        if (Prepare(sql, &st.Handle) != SQLITE_OK)
            return SQLITE_ERROR;
        if (sqlite3_step(st.Handle) != SQLITE_DONE)
            return Fail(std::string("Creating ") + table + " failed: " + sqlite3_errmsg(_db));
        break;
    }
    default:
        return SQLITE_ERROR;
    }
    // Making or widening the table moved the cookie; unless the new one is adopted, the next Sync
    // would forget every checked table.
    _connection.Resync(_db);
    _connection.MarkChecked(table, names.size());
    return sp.Commit() ? SQLITE_OK : SQLITE_ERROR;
}

// Takes the bare types that RowBinder reads; attrs may be longer than names. The row source fills
// row r through the binder and returns false to refuse it, which also rolls back the rows already
// written. A row whose key is stored replaces the old one.
int SQLiteHelper::InsertData(const std::string& table, const std::vector<std::string>& attrs,
                             const std::vector<std::string>& names, size_t rowCount, const RowSource& rows) {
    if (!QueryBuilder::IsSafeName(table) || names.empty() || attrs.size() < names.size())
        return Fail("Invalid table description for " + table + ".");
    for (const auto& n : names)
        if (!QueryBuilder::IsSafeName(n))
            return Fail("Invalid column name in " + table + ".");
    Savepoint sp(*this);
    if (!sp.Started())
        return SQLITE_ERROR;
    // Declared after sp, so an early return resets the statement before the savepoint rolls back.
    StatementLease st(_connection.Statement(_db, QueryBuilder::InsertDataQuery(table, names, names.size())));
    if (!st.Handle)
        return Fail(std::string("Database statement failed: ") + sqlite3_errmsg(_db));
    RowBinder binder(st.Handle, attrs);
    for (size_t r = 0; r < rowCount; ++r) {
        if (!rows(r, binder))
            return Fail("A row of " + table + " could not be bound.");
        if (sqlite3_step(st.Handle) != SQLITE_DONE)
            return Fail(std::string("Writing ") + table + " failed: " + sqlite3_errmsg(_db));
        // A stepped statement refuses new bindings until it is reset. Clearing them keeps a column
        // the next row leaves unbound from taking this row's value.
        sqlite3_reset(st.Handle);
        sqlite3_clear_bindings(st.Handle);
    }
    return sp.Commit() ? SQLITE_OK : SQLITE_ERROR;
}

// The id, when given, fills the first parameter. A failure yields a table without columns and
// drops the rows read so far, whereas a query that matches nothing still has its column names.
DataTable SQLiteHelper::ExecuteQuery(const std::string& sql, std::optional<std::int64_t> id) {
    DataTable table;
    if (Open() != SQLITE_OK)
        return table;
    Statement st;
    if (Prepare(sql, &st.Handle) != SQLITE_OK)
        return table;
    if (id)
        sqlite3_bind_int64(st.Handle, 1, *id);
    int columns = sqlite3_column_count(st.Handle);
    for (int c = 0; c < columns; ++c) {
        const char* name = sqlite3_column_name(st.Handle, c);
        table.AddColumn(name ? name : "");
    }
    int rc;
    while ((rc = sqlite3_step(st.Handle)) == SQLITE_ROW) {
        // A NULL column matches no case below and keeps this default-made value, which
        // DataRow::Get treats as missing.
        std::vector<SqlValue> values(static_cast<size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            auto& v = values[static_cast<size_t>(c)];
            switch (sqlite3_column_type(st.Handle, c)) {
            case SQLITE_INTEGER:
                v = static_cast<std::int64_t>(sqlite3_column_int64(st.Handle, c));
                break;
            case SQLITE_FLOAT:
                v = sqlite3_column_double(st.Handle, c);
                break;
            case SQLITE_TEXT: {
                // The text is fetched before its byte count, so the count is of the UTF-8 form;
                // using it keeps zero bytes inside the text.
                auto p = reinterpret_cast<const char*>(sqlite3_column_text(st.Handle, c));
                v = std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(st.Handle, c)));
                break;
            }
            case SQLITE_BLOB: {
                auto p = static_cast<const std::uint8_t*>(sqlite3_column_blob(st.Handle, c));
                v = std::vector<std::uint8_t>(p, p + sqlite3_column_bytes(st.Handle, c));
                break;
            }
            default:
                break;
            }
        }
        table.AddRow(std::move(values));
    }
    if (rc != SQLITE_DONE) {
        Fail(std::string("Reading failed: ") + sqlite3_errmsg(_db));
        return DataTable();
    }
    return table;
}

DataTable SQLiteHelper::GetAllData(const std::string& table) {
    if (!QueryBuilder::IsSafeName(table))
        return DataTable();
    return ExecuteQuery("SELECT * FROM " + table + ";", std::nullopt);
}

DataTable SQLiteHelper::GetDataById(const std::string& table, std::int64_t id) {
    if (!QueryBuilder::IsSafeName(table))
        return DataTable();
    return ExecuteQuery("SELECT * FROM " + table + " WHERE id = ?;", id);
}

// Zero also stands for an unsafe name, a failed open and a failed read. Rows whose id is null are
// not counted.
int SQLiteHelper::CountAllData(const std::string& table) {
    if (!QueryBuilder::IsSafeName(table) || Open() != SQLITE_OK)
        return 0;
    Statement st;
    if (Prepare("SELECT COUNT(id) from " + table + ";", &st.Handle) != SQLITE_OK)
        return 0;
    if (sqlite3_step(st.Handle) != SQLITE_ROW)
        return 0;
    return static_cast<int>(sqlite3_column_int64(st.Handle, 0));
}

// Gives an empty table one row with id 1. The INSERT names id alone, so every other column must
// have a default or allow null.
int SQLiteHelper::InsertInitData(const std::string& table) {
    if (!QueryBuilder::IsSafeName(table))
        return Fail("Invalid table name.");
    Savepoint sp(*this);
    if (!sp.Started())
        return SQLITE_ERROR;
    if (CountAllData(table) == 0 &&
        ExecuteWithTransaction("INSERT INTO " + table + " ( id ) VALUES ( 1 );") != SQLITE_OK)
        return SQLITE_ERROR;
    return sp.Commit() ? SQLITE_OK : SQLITE_ERROR;
}

// Runs only the first statement in sql, since prepare stops there, and steps it once; a row it
// yields counts as success and is discarded.
int SQLiteHelper::ExecuteWithTransaction(const std::string& sql) {
    Savepoint sp(*this);
    if (!sp.Started())
        return SQLITE_ERROR;
    Statement st;
    if (Prepare(sql, &st.Handle) != SQLITE_OK)
        return SQLITE_ERROR;
    int rc = sqlite3_step(st.Handle);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW)
        return Fail(std::string("Database statement failed: ") + sqlite3_errmsg(_db));
    return sp.Commit() ? SQLITE_OK : SQLITE_ERROR;
}

bool SQLiteHelper::DropTable(const std::string& table) {
    if (!QueryBuilder::IsSafeName(table))
        return false;
    Savepoint sp(*this);
    if (!sp.Started())
        return false;
    // Takes in outside schema changes first: the Resync below would otherwise adopt their cookie
    // and keep trusting tables checked before them.
    _connection.Sync(_db);
    auto state = IsExistTable(table);
    if (state == TableState::NOT_EXIST_TABLE) {
        sp.Commit(); // nothing to drop is no failure of an enclosing transaction
        return false;
    }
    if (state != TableState::EXIST_TABLE)
        return false;
    Statement st;
    if (Prepare("DROP TABLE " + table + ";", &st.Handle) != SQLITE_OK)
        return false;
    if (sqlite3_step(st.Handle) != SQLITE_DONE) {
        Fail(std::string("Dropping ") + table + " failed: " + sqlite3_errmsg(_db));
        return false;
    }
    sqlite3_finalize(st.Handle); // a dropped table's statement must go before the savepoint ends
    st.Handle = nullptr;
    _connection.Forget(table);
    _connection.Resync(_db);
    return sp.Commit();
}

int SQLiteHelper::ExecDeleteAll(const std::string& table) {
    if (!QueryBuilder::IsSafeName(table))
        return Fail("Invalid table name.");
    Savepoint sp(*this);
    if (!sp.Started())
        return SQLITE_ERROR;
    int rc = Exec(("DELETE FROM " + table + ";").c_str());
    if (rc != SQLITE_OK)
        return rc;
    return sp.Commit() ? SQLITE_OK : SQLITE_ERROR;
}

namespace {
// Flushes a file or a folder to the disk; false when it cannot be opened or flushed.
bool SyncPath(const std::filesystem::path& path, bool folder) {
    int fd = ::open(path.c_str(), folder ? (O_RDONLY | O_DIRECTORY) : O_RDONLY);
    if (fd < 0)
        return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// A file that is not there is no error. For save.db this also removes save.db-journal, which
// SQLite could otherwise apply to a new file of that name.
void RemoveWithJournal(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::filesystem::remove(std::filesystem::path(file.string() + "-journal"), ec);
}
} // namespace

// Copies the named tables into a new file under the same key, in one transaction on the target. A
// table that is not stored, or has an unsafe name, is skipped silently; one that cannot be read,
// or only in part, is added to unreadable and the copy goes on. A failure on the target side ends
// the copy with false.
bool SQLiteHelper::CopyTablesToNewFile(const std::filesystem::path& target,
                                       const std::vector<std::string>& tables,
                                       std::vector<std::string>& unreadable) {
    if (_depth > 0)
        return Fail("The save data cannot be copied while a transaction runs."), false;
    if (Open() != SQLITE_OK)
        return false;
    std::optional<std::string> key = _keySource ? _keySource() : std::nullopt;
    if (!key || key->empty())
        return Fail("The key of the save data is missing."), false;
    RemoveWithJournal(target);
    sqlite3* out = nullptr;
    if (sqlite3_open(target.string().c_str(), &out) != SQLITE_OK) {
        sqlite3_close(out);
        return Fail("A new save data file cannot be made."), false;
    }
    sqlite3_key(out, key->data(), static_cast<int>(key->size()));
    auto outFail = [&](const std::string& what) {
        Fail(what + ": " + sqlite3_errmsg(out));
        sqlite3_close(out);
        RemoveWithJournal(target);
        return false;
    };
    if (sqlite3_exec(out, "BEGIN;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return outFail("A new save data file cannot be written");
    for (const auto& table : tables) {
        if (!QueryBuilder::IsSafeName(table))
            continue;
        Statement def;
        if (Prepare("SELECT sql FROM sqlite_master WHERE type='table' AND name=?;", &def.Handle) !=
            SQLITE_OK) {
            unreadable.push_back(table);
            continue;
        }
        sqlite3_bind_text(def.Handle, 1, table.data(), static_cast<int>(table.size()), SQLITE_TRANSIENT);
        int rc = sqlite3_step(def.Handle);
        if (rc == SQLITE_DONE)
            continue; // not stored: the next start makes it
        const char* sql =
            rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(def.Handle, 0)) : nullptr;
        if (!sql) {
            unreadable.push_back(table);
            continue;
        }
        if (sqlite3_exec(out, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
            return outFail("Making " + table + " in the new save data failed");
        Statement read, write;
        if (Prepare("SELECT * FROM " + table + ";", &read.Handle) != SQLITE_OK) {
            unreadable.push_back(table);
            continue;
        }
        int columns = sqlite3_column_count(read.Handle);
        // The table was made from its stored CREATE text, so the column order matches and no names
        // are needed: three columns give VALUES (?,?,?).
        std::string insert = "INSERT INTO " + table + " VALUES (";
        for (int c = 0; c < columns; ++c)
            insert += c ? ",?" : "?";
        insert += ");";
        if (sqlite3_prepare_v2(out, insert.c_str(), -1, &write.Handle, nullptr) != SQLITE_OK)
            return outFail("Writing " + table + " in the new save data failed");
        // Rows before a damaged page are kept; the scan cannot go past it.
        while ((rc = sqlite3_step(read.Handle)) == SQLITE_ROW) {
            for (int c = 0; c < columns; ++c)
                sqlite3_bind_value(write.Handle, c + 1, sqlite3_column_value(read.Handle, c));
            if (sqlite3_step(write.Handle) != SQLITE_DONE)
                return outFail("Writing " + table + " in the new save data failed");
            sqlite3_reset(write.Handle);
        }
        if (rc != SQLITE_DONE)
            unreadable.push_back(table); // in part
    }
    if (sqlite3_exec(out, "COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK)
        return outFail("A new save data file cannot be written");
    // ReplaceDatabaseFile can put this file in place of the old one, so true is returned only
    // after its bytes are flushed.
    if (sqlite3_close(out) != SQLITE_OK || !SyncPath(target, false)) {
        RemoveWithJournal(target);
        return Fail("A new save data file cannot be flushed."), false;
    }
    return true;
}

// The connection is closed first because it would go on using the old file after the rename. Both
// paths must be on one file system; if the rename fails, the helper stays closed and the next
// operation opens the old path again. The final Open reads the new file, so it must be encrypted
// with the key that the key source gives.
int SQLiteHelper::ReplaceDatabaseFile(const std::filesystem::path& replacement) {
    if (_depth > 0)
        return Fail("The save data cannot be replaced while a transaction runs.");
    Close();
    // No transaction is open, so a journal left beside the old file is stale and must not be applied to
    // the new one.
    std::error_code ec;
    std::filesystem::remove(std::filesystem::path(_databasePath.string() + "-journal"), ec);
    std::filesystem::rename(replacement, _databasePath, ec);
    if (ec)
        return Fail("The save data file cannot be replaced: " + ec.message());
    // The new name is an entry in the folder, so the folder is flushed to make the rename last
    // through a power loss.
    if (!_databasePath.parent_path().empty())
        SyncPath(_databasePath.parent_path(), true);
    return Open();
}

} // namespace Shared::Database
