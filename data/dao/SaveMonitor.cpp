/*
 * Every player save and flush funnels into Write, which runs one transaction: the table being
 * saved writes first, then each other tracked table that has unsaved rows. Tables touched are
 * remembered in _written until OnTransactionEnd tells each whether the commit held, and _listening
 * keeps that callback registered once per transaction. A failed end goes to Failed, which records
 * the reason and announces it at most once.
 */
#include "data/dao/SaveMonitor.h"

#include <algorithm>

#include "app/log/KelDebug.h"
#include "data/dao/ITable.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/core/Log.h"

namespace Shared::Database {

void SaveMonitor::Track(const std::vector<IPlayerTable*>& tables) {
    for (auto* t : tables)
        if (std::find(_tables.begin(), _tables.end(), t) == _tables.end())
            _tables.push_back(t);
}

void SaveMonitor::Untrack(const std::vector<IPlayerTable*>& tables) {
    auto gone = [&](IPlayerTable* t) { return std::find(tables.begin(), tables.end(), t) != tables.end(); };
    std::erase_if(_tables, gone);
    // A removed table must also leave _written, or the end of a running transaction would call
    // EndOfTransaction through its pointer.
    std::erase_if(_written, gone);
}

bool SaveMonitor::HasUnsavedRows() const {
    return std::any_of(_tables.begin(), _tables.end(), [](auto* t) { return t->HasUnsavedRows(); });
}

int SaveMonitor::Save(IPlayerTable& table) {
    return Write(&table);
}

int SaveMonitor::SavePending() {
    if (!HasUnsavedRows())
        return SQLiteHelper::Define::Ok;
    return Write(nullptr);
}

void SaveMonitor::Touch(IPlayerTable* table) {
    if (std::find(_written.begin(), _written.end(), table) == _written.end())
        _written.push_back(table);
}

int SaveMonitor::Write(IPlayerTable* first) {
    auto& db = SQLiteHelper::I();
    bool ran = false;
    int rc = db.RunInTransaction([&] {
        ran = true;
        // Several saves inside one enclosing transaction share this registration; a second one
        // would report the same failure twice.
        if (!_listening)
            _listening = db.AtTransactionEnd([this](bool committed) { OnTransactionEnd(committed); });
        if (first) {
            // Noted before the write, so a table whose write fails is still told the outcome and
            // can reset its per-transaction state.
            Touch(first);
            if (!first->WriteUnsavedRows())
                return false;
        }
        for (auto* t : _tables) {
            if (t == first || !t->HasUnsavedRows())
                continue;
            Touch(t);
            if (!t->WriteUnsavedRows())
                return false;
        }
        return true;
    });
    if (!ran && !_listening) {
        // No transaction could start (the file cannot be opened): nothing was written.
        if (first)
            first->EndOfTransaction(false);
        Failed(db.LastError());
    }
    return rc;
}

void SaveMonitor::OnTransactionEnd(bool committed) {
    _listening = false;
    // Taken out first, so the loop walks its own list and a save started from EndOfTransaction
    // collects into a fresh one.
    auto written = std::move(_written);
    _written.clear();
    for (auto* t : written)
        t->EndOfTransaction(committed);
    if (committed) {
        if (_failing)
            KelDebug::Log("[Save] Saving works again; the unsaved rows are written.");
        _failing = false;
        return;
    }
    std::string tables;
    for (auto* t : written)
        tables += (tables.empty() ? "" : ", ") + t->TableName();
    Failed(tables.empty() ? SQLiteHelper::I().LastError()
                          : SQLiteHelper::I().LastError() + " (tables: " + tables + ")");
}

void SaveMonitor::Failed(const std::string& reason) {
    _failing = true;
    _lastFailure = reason.empty() ? "unknown reason" : reason;
    Engine::Log::Error("[Save] Progress could not be saved, kept in memory to be written again: " +
                       _lastFailure);
    // _noticeGiven is not cleared on recovery, so a later failure is logged but not announced
    // again.
    if (_noticeGiven)
        return;
    _noticeGiven = true;
    _notice.OnNext(_lastFailure);
}

} // namespace Shared::Database
