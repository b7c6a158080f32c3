/*
 * Moves a group of tables from a downloaded document into the caches and then into the database.
 * Download hands the document to CacheAndStore, which takes a restore point, reads, validates and
 * saves, and undoes the caches if a step fails. The table list comes from the derived class.
 */
#include "data/model/MasterModel.h"

#include <nlohmann/json.hpp>

#include "data/api/MasterAPIClient.h"
#include "data/sqlite/SQLiteHelper.h"

namespace Shared::Database {

bool MasterModel::CacheFromJson(const nlohmann::json& node, std::string& error) {
    return CacheFromDocument(API::MasterDocument::FromJson(node), error);
}

// Changes the caches only; nothing is validated or stored on this path.
bool MasterModel::CacheFromDocument(const API::MasterDocument& doc, std::string& error) {
    auto undo = MakeRestorePoint();
    if (ReadTables(doc, error))
        return true;
    undo();
    return false;
}

// Must be taken before the tables are read, because it holds the caches as they are at the time of
// the call. Dropping the result without calling it keeps the new data.
std::function<void()> MasterModel::MakeRestorePoint() {
    std::vector<std::function<void()>> restore;
    restore.reserve(_tables.size());
    for (auto* t : _tables)
        restore.push_back(t->MakeRestorePoint());
    return [restore = std::move(restore)] {
        for (auto& r : restore)
            r();
    };
}

// Does not undo anything itself: if the third table fails, the first two already hold new data, so
// callers take a restore point first.
bool MasterModel::ReadTables(const API::MasterDocument& doc, std::string& error) {
    for (auto* t : _tables)
        if (!t->CacheFromDocument(doc, error))
            return false;
    return true;
}

int MasterModel::SaveAllCache() {
    return SQLiteHelper::I().RunInTransaction([&] {
        for (auto* t : _tables)
            if (t->SaveAll() != SQLiteHelper::Define::Ok)
                return false;
        return true;
    });
}

bool MasterModel::CacheFromDB() {
    for (auto* t : _tables)
        if (!t->Record2Cache())
            return false;
    return true;
}

bool MasterModel::CacheAndStore(const nlohmann::json& node) {
    return CacheAndStore(API::MasterDocument::FromJson(node));
}

bool MasterModel::CacheAndStore(const API::MasterDocument& doc) {
    auto undo = MakeRestorePoint();
    std::string error;
    // Validate runs only when every table was read, so it never sees a half-filled group.
    if (!ReadTables(doc, error) || !Validate(error)) {
        undo();
        _lastError = "The master data is malformed: " + error;
        return false;
    }
    bool stored = SaveAllCache() == SQLiteHelper::Define::Ok;
    // Kept before the recovery runs, since its own database calls may change LastError. If
    // recovery declines, this first reason is the one reported.
    std::string reason = SQLiteHelper::I().LastError();
    // A stored copy that cannot be replaced (a damaged page) is no reason to stop: the database can be
    // rebuilt without it and the group stored again.
    if (!stored && _recoverStore && _recoverStore(*this)) {
        stored = SaveAllCache() == SQLiteHelper::Define::Ok;
        if (!stored)
            reason = SQLiteHelper::I().LastError();
    }
    if (!stored) {
        undo();
        _lastError = "The master data could not be stored: " + reason;
        return false;
    }
    return true;
}

Engine::Routine MasterModel::Download(std::string url, std::function<void()> onFail) {
    API::MasterAPIClient client;
    bool success = false;
    // Must be empty at the start: text found here after a failure means CacheAndStore refused the
    // data, and no text means the client's own error is used.
    _lastError.clear();
    co_await client.Get(
        std::move(url), [&](const API::MasterDocument& doc) { success = CacheAndStore(doc); }, nullptr);
    if (!success) {
        if (_lastError.empty())
            _lastError = client.LastError();
        if (onFail)
            onFail();
        co_await Engine::WaitUntil{[] { return false; }};
    }
}

} // namespace Shared::Database
