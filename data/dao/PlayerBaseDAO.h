#pragma once

#include <algorithm>
#include <memory>

#include "data/dao/BaseDAO.h"
#include "data/dao/BaseDTO.h"

namespace Shared::Database {

// Table class base of the player tables: set-up at every start, and new rows for multi-row tables.
template <typename T> class PlayerBaseDAO : public BaseDAO<T, IPlayerTable> {
public:
    // True for the tables that hold exactly one row (id 1).
    virtual bool _isSingleCol() const { return false; }

    // Fresh description; create or migrate the table; a single-row table gets its row id 1 when empty.
    int Init() override {
        this->ResetColumns();
        auto& db = SQLiteHelper::I();
        return db.RunInTransaction([&] {
            if (db.CreateTable(this->TableName(), this->_attrList, this->_nameList, this->_defaultList) !=
                SQLiteHelper::Define::Ok)
                return false;
            return !_isSingleCol() || db.InsertInitData(this->TableName()) == SQLiteHelper::Define::Ok;
        });
    }

    // Appends to the cache only; the caller saves it.
    T& Add(T row) {
        this->_cache.push_back(std::make_shared<T>(std::move(row)));
        return *this->_cache.back();
    }

    // The id for a new row: above every cached id, so it never replaces a stored row (ids of a table that
    // never lost a row are 1..n, which makes this the row count plus one).
    int CreateIndex() const {
        int top = static_cast<int>(this->_cache.size());
        for (const auto& r : this->_cache)
            top = std::max(top, r->Id);
        return top + 1;
    }
};

} // namespace Shared::Database
