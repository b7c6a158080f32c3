/*
 * Holds query results as rows of values that share one list of column names. DataTable hands its
 * list to each row it adds, and DataRow looks a name up by position in that list, so names and
 * values must stay the same length. A row that gains a name first takes a copy of the list.
 */
#include "data/sqlite/DataTable.h"

#include <stdexcept>

namespace Shared::Database {

namespace {
const SqlValue& Null() {
    static const SqlValue null;
    return null;
}
} // namespace

DataRow::DataRow() : _columns(std::make_shared<const std::vector<std::string>>()) {}

DataRow::DataRow(ColumnList columns, std::vector<SqlValue> values)
    : _columns(columns ? std::move(columns) : std::make_shared<const std::vector<std::string>>()),
      _values(std::move(values)) {
    // Missing values become null and surplus ones are dropped: with three columns, two values gain
    // a null at the end.
    _values.resize(_columns->size());
}

const SqlValue* DataRow::Find(std::string_view name, size_t hint) const {
    const auto& names = *_columns;
    if (hint < names.size() && names[hint] == name)
        return &_values[hint];
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name)
            return &_values[i];
    return nullptr;
}

const SqlValue& DataRow::operator[](std::string_view name) const {
    const SqlValue* v = Find(name, 0);
    return v ? *v : Null();
}

void DataRow::Set(std::string_view name, SqlValue value) {
    if (const SqlValue* v = Find(name, 0)) {
        _values[static_cast<size_t>(v - _values.data())] = std::move(value);
        return;
    }
    // The list may be shared with other rows, so the new name goes into a copy.
    auto names = std::make_shared<std::vector<std::string>>(*_columns);
    names->emplace_back(name);
    _columns = std::move(names);
    _values.push_back(std::move(value));
}

const SqlValue& DataRow::Get(std::string_view name, const SqlValue& fallback) const {
    return Get(name, fallback, 0);
}

// A stored null counts as missing here. The result may be the fallback itself, so the fallback
// must outlive the returned reference.
const SqlValue& DataRow::Get(std::string_view name, const SqlValue& fallback, size_t hint) const {
    const SqlValue* v = Find(name, hint);
    if (!v || std::holds_alternative<std::monostate>(*v))
        return fallback;
    return *v;
}

DataTable::DataTable() : _columns(std::make_shared<std::vector<std::string>>()) {}

void DataTable::AddColumn(std::string name) {
    if (!_rows.empty()) {
        // Rows already share the list; later rows get a list of their own.
        _columns = std::make_shared<std::vector<std::string>>(*_columns);
    }
    _columns->push_back(std::move(name));
}

void DataTable::AddRow(std::vector<SqlValue> values) {
    if (values.size() != _columns->size())
        throw std::out_of_range("The number of values in the row must match the number of column");
    _rows.emplace_back(_columns, std::move(values));
}

} // namespace Shared::Database
