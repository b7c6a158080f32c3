#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Shared::API {
class MasterDocument;
}

namespace Shared::Database {

// What the groups (player, version, game) need of their table classes, whatever the row class.
class ITable {
public:
    virtual ~ITable() = default;
    virtual std::string TableName() const = 0;
    // Loads the whole table into a new cache; false when it cannot be read.
    virtual bool Record2Cache() = 0;
    // Creates or migrates the table and writes the whole cache; SQLite result code.
    virtual int SaveAll() = 0;
    // Fills the column description when it is not yet (loads and saves do it themselves).
    virtual void PrepareColumns() = 0;
    // The column description, in column order.
    virtual const std::vector<std::string>& ColumnNames() const = 0;
    virtual const std::vector<std::string>& ColumnTypes() const = 0;
    virtual const std::vector<std::string>& ColumnDefaults() const = 0;
};

class IPlayerTable : public ITable {
public:
    // Creates or migrates the table, and gives a single-row table its row id 1; SQLite result code.
    virtual int Init() = 0;
};

class IMasterTable : public ITable {
public:
    // Reads this table from the "gameMaster" object of a master file read into a document. A table missing
    // from it, or with no rows, keeps its cache; malformed data fails and keeps it too. The error says what
    // was wrong.
    virtual bool CacheFromDocument(const API::MasterDocument& gameMaster, std::string& error) = 0;
    // A closure that puts the current cache back (a failed group load is undone with it).
    virtual std::function<void()> MakeRestorePoint() = 0;
    virtual size_t RowCount() const = 0;
};

} // namespace Shared::Database
