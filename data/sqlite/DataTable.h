#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/sqlite/SqlValue.h"

namespace Shared::Database {

// One result row: column name to value. Rows of one table share their column list.
class DataRow {
public:
    using ColumnList = std::shared_ptr<const std::vector<std::string>>;

    DataRow();
    DataRow(ColumnList columns, std::vector<SqlValue> values);

    // The value under name, or null when the name is absent.
    const SqlValue& operator[](std::string_view name) const;
    // Replaces the value under name, or adds the name.
    void Set(std::string_view name, SqlValue value);
    // The value when present and not null, else the fall-back.
    const SqlValue& Get(std::string_view name, const SqlValue& fallback) const;
    // The same, looking first at position `hint` (rows built in column order find every name at once).
    const SqlValue& Get(std::string_view name, const SqlValue& fallback, size_t hint) const;

    const std::vector<std::string>& Names() const { return *_columns; }
    const std::vector<SqlValue>& Values() const { return _values; }
    // Refilled in place by a reader that builds many rows of one shape.
    std::vector<SqlValue>& MutableValues() { return _values; }

private:
    const SqlValue* Find(std::string_view name, size_t hint) const;

    ColumnList _columns;
    std::vector<SqlValue> _values;
};

// A query result: column names and rows in result order. Made empty.
class DataTable {
public:
    DataTable();

    const std::vector<std::string>& Columns() const { return *_columns; }
    const std::vector<DataRow>& Rows() const { return _rows; }
    const DataRow& operator[](size_t index) const { return _rows.at(index); }

    // Columns are added before the first row.
    void AddColumn(std::string name);
    // Throws std::out_of_range when the number of values differs from the number of columns.
    void AddRow(std::vector<SqlValue> values);

private:
    std::shared_ptr<std::vector<std::string>> _columns;
    std::vector<DataRow> _rows;
};

} // namespace Shared::Database
