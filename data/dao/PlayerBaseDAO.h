#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "data/dao/BaseDAO.h"
#include "data/dao/BaseDTO.h"
#include "data/dao/SaveMonitor.h"

namespace Shared::Database {

// Table class base of the player tables: set-up at every start, new rows for multi-row tables, and the
// rows whose save has not reached the file yet (written again by every later save, see SaveMonitor).
template <typename T> class PlayerBaseDAO : public BaseDAO<T, IPlayerTable> {
    using Base = BaseDAO<T, IPlayerTable>;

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

    // A reload replaces the rows, so nothing of the old cache is left to write.
    bool Record2Cache() override {
        _unsaved.clear();
        _writtenNow.clear();
        return Base::Record2Cache();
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

    bool HasUnsavedRows() const override { return !_unsaved.empty(); }

    bool WriteUnsavedRows() override {
        // The rows of the save in progress first (a row may be saved that is not cached), then the cached
        // rows an earlier save left unwritten.
        std::vector<const T*> rows = std::move(_saving);
        _saving.clear();
        if (!_onlySaving) {
            for (const auto& r : this->_cache)
                if (Contains(_unsaved, r->Id) && !Contains(_writtenNow, r->Id) &&
                    std::find(rows.begin(), rows.end(), r.get()) == rows.end())
                    rows.push_back(r.get());
        }
        _onlySaving = false;
        for (const auto* r : rows)
            _writtenNow.push_back(r->Id);
        return Base::SaveRows(rows) == SQLiteHelper::Define::Ok;
    }

    void EndOfTransaction(bool committed) override {
        if (committed)
            _unsaved.clear();
        _writtenNow.clear();
    }

protected:
    int SaveRows(const std::vector<const T*>& rows) override {
        const bool fresh = _unsaved.empty();
        _onlySaving = fresh;
        for (const auto* r : rows) {
            if (fresh || !Contains(_unsaved, r->Id))
                _unsaved.push_back(r->Id);
            if (!_writtenNow.empty())
                std::erase(_writtenNow, r->Id); // changed since it was written in this transaction
        }
        _saving = rows;
        int rc = SaveMonitor::I().Save(*this);
        _saving.clear(); // not taken when no transaction could start
        _onlySaving = false;
        return rc;
    }

private:
    static bool Contains(const std::vector<int>& ids, int id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    std::vector<int> _unsaved;    // ids of rows saved but not yet in the file
    std::vector<int> _writtenNow; // ids written in the running transaction
    std::vector<const T*> _saving;
    bool _onlySaving = false; // nothing was unsaved before this save: no need to look through the cache
};

} // namespace Shared::Database
