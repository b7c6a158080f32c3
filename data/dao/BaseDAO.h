#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "data/dao/ITable.h"
#include "data/sqlite/DataTable.h"
#include "data/sqlite/SQLiteHelper.h"

namespace Shared::Database {

// Column type texts of a table description.
struct AttrType {
    static constexpr const char* PrimaryKey = "INTEGER PRIMARY KEY NOT NULL";
    static constexpr const char* Integer = "INTEGER NOT NULL";
    static constexpr const char* Real = "REAL NOT NULL";
    static constexpr const char* Text = "TEXT NOT NULL";
};

// Table class base: the table's name and column description, every row in memory, and the conversions
// between database rows and row objects. Rows are shared so a service may keep one across cache changes.
// A table class registers each column with the field it maps to (SetColumn in SetAllColumn), which gives
// the row conversion and the writer their column order. `Interface` is what the table's group sees of it.
template <typename T, typename Interface = ITable> class BaseDAO : public Interface {
public:
    using Row = std::shared_ptr<T>;
    using AttrType = Database::AttrType;
    using Field = std::variant<int T::*, std::int64_t T::*, bool T::*, float T::*, std::string T::*>;

    using Interface::TableName;

    // Every cached row, in load order followed by rows added since.
    const std::vector<Row>& Values() const { return _cache; }
    // The first cached row (the row of a single-row table), or null.
    T* Value() const { return _cache.empty() ? nullptr : _cache.front().get(); }

    // Loads the whole table into a new cache. False (cache left empty) when the table cannot be read or
    // holds a value that does not convert.
    bool Record2Cache() override {
        EnsureColumns();
        auto table = SQLiteHelper::I().GetAllData(TableName());
        _cache.clear();
        if (table.Columns().empty())
            return SQLiteHelper::I().IsOpen() &&
                   SQLiteHelper::I().IsExistTable(TableName()) == SQLiteHelper::TableState::NOT_EXIST_TABLE;
        _cache.reserve(table.Rows().size());
        for (const auto& r : table.Rows()) {
            auto row = Row2DTO(r);
            if (!row) {
                _cache.clear();
                return false;
            }
            _cache.push_back(std::make_shared<T>(std::move(*row)));
        }
        return true;
    }

    // A row object from a result row: each column by name, its default text when absent.
    virtual std::optional<T> Row2DTO(const DataRow& row) const {
        T out{};
        for (size_t i = 0; i < _fields.size(); ++i) {
            const SqlValue& v = row.Get(_nameList[i], _defaultValues[i], i);
            if (!ReadField(out, _fields[i], v))
                return std::nullopt;
        }
        return out;
    }

    // Base does nothing; table classes call SetColumn once per column in column order.
    virtual void SetAllColumn() {}

    void SetColumn(const std::string& name, const std::string& type, const std::string& defaultText,
                   Field field) {
        _nameList.push_back(name);
        _attrList.push_back(type);
        _defaultList.push_back(defaultText);
        _defaultValues.emplace_back(defaultText);
        _fields.push_back(field);
    }

    int Save(const T& row) { return SaveRows({&row}); }
    int Save(const std::function<bool(const T&)>& predicate) {
        std::vector<const T*> rows;
        for (const auto& r : _cache)
            if (predicate(*r))
                rows.push_back(r.get());
        return SaveRows(rows);
    }
    int Save(const std::vector<Row>& rows) {
        std::vector<const T*> list;
        list.reserve(rows.size());
        for (const auto& r : rows)
            list.push_back(r.get());
        return SaveRows(list);
    }
    // Creates or migrates the table, then writes the whole cache, in one transaction.
    int SaveAll() override {
        std::vector<const T*> list;
        list.reserve(_cache.size());
        for (const auto& r : _cache)
            list.push_back(r.get());
        return SaveRows(list);
    }

    void PrepareColumns() override { EnsureColumns(); }
    const std::vector<std::string>& ColumnNames() const override { return _nameList; }
    const std::vector<std::string>& ColumnTypes() const override { return _attrList; }
    const std::vector<std::string>& ColumnDefaults() const override { return _defaultList; }

protected:
    // Fresh description lists filled by SetAllColumn.
    void ResetColumns() {
        _nameList.clear();
        _attrList.clear();
        _defaultList.clear();
        _defaultValues.clear();
        _fields.clear();
        SetAllColumn();
    }
    void EnsureColumns() {
        if (_nameList.empty())
            ResetColumns();
    }

    int CreateOrMigrate() {
        EnsureColumns();
        return SQLiteHelper::I().CreateTable(TableName(), _attrList, _nameList, _defaultList);
    }

    int WriteRows(const std::vector<const T*>& rows) {
        return SQLiteHelper::I().InsertData(TableName(), _attrList, _nameList, rows.size(),
                                            [&](size_t i, RowBinder& b) { return BindRow(*rows[i], b); });
    }

    // Every save goes through here (player tables add the retry of failed saves).
    virtual int SaveRows(const std::vector<const T*>& rows) {
        return SQLiteHelper::I().RunInTransaction([&] {
            if (CreateOrMigrate() != SQLiteHelper::Define::Ok)
                return false;
            return rows.empty() || WriteRows(rows) == SQLiteHelper::Define::Ok;
        });
    }

    bool BindRow(const T& row, RowBinder& b) const {
        for (size_t i = 0; i < _fields.size(); ++i) {
            bool ok = std::visit(
                [&](auto member) {
                    using V = std::remove_cvref_t<decltype(row.*member)>;
                    const V& v = row.*member;
                    if constexpr (std::is_same_v<V, std::string>)
                        return b.Text(i, v);
                    else if constexpr (std::is_same_v<V, float>)
                        return b.Real(i, SqlConvert::FloatToStored(v));
                    else if constexpr (std::is_same_v<V, bool>)
                        return b.Int(i, v ? 1 : 0);
                    else
                        return b.Int(i, static_cast<std::int64_t>(v));
                },
                _fields[i]);
            if (!ok)
                return false;
        }
        return true;
    }

    static bool ReadField(T& out, const Field& field, const SqlValue& v) {
        return std::visit(
            [&](auto member) {
                using V = std::remove_cvref_t<decltype(out.*member)>;
                std::optional<V> x;
                if constexpr (std::is_same_v<V, std::string>)
                    x = SqlConvert::ToText(v);
                else if constexpr (std::is_same_v<V, float>)
                    x = SqlConvert::ToFloat(v);
                else if constexpr (std::is_same_v<V, bool>)
                    x = SqlConvert::ToBool(v);
                else if constexpr (std::is_same_v<V, std::int64_t>)
                    x = SqlConvert::ToInt64(v);
                else
                    x = SqlConvert::ToInt32(v);
                if (!x)
                    return false;
                out.*member = std::move(*x);
                return true;
            },
            field);
    }

    std::vector<Row> _cache;
    std::vector<std::string> _nameList, _attrList, _defaultList;
    std::vector<SqlValue> _defaultValues;
    std::vector<Field> _fields;
};

} // namespace Shared::Database
