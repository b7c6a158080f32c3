#include "data/model/MasterModel.h"

#include <nlohmann/json.hpp>

#include "data/api/MasterAPIClient.h"
#include "data/sqlite/SQLiteHelper.h"

namespace Shared::Database {

bool MasterModel::CacheFromJson(const nlohmann::json& node, std::string& error) {
    std::vector<std::function<void()>> restore;
    restore.reserve(_tables.size());
    for (auto* t : _tables)
        restore.push_back(t->MakeRestorePoint());
    for (auto* t : _tables)
        if (!t->CacheFromJson(node, error)) {
            for (auto& r : restore)
                r();
            return false;
        }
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
    std::vector<std::function<void()>> restore;
    restore.reserve(_tables.size());
    for (auto* t : _tables)
        restore.push_back(t->MakeRestorePoint());
    auto undo = [&] {
        for (auto& r : restore)
            r();
    };
    std::string error;
    if (!CacheFromJson(node, error) || !Validate(error)) {
        undo();
        _lastError = "The master data is malformed: " + error;
        return false;
    }
    if (SaveAllCache() != SQLiteHelper::Define::Ok) {
        undo();
        _lastError = "The master data could not be stored: " + SQLiteHelper::I().LastError();
        return false;
    }
    return true;
}

Engine::Routine MasterModel::Download(std::string url, std::function<void()> onFail) {
    API::MasterAPIClient client;
    bool success = false;
    _lastError.clear();
    co_await client.Get(
        std::move(url), [&](const nlohmann::json& node) { success = CacheAndStore(node); }, nullptr);
    if (!success) {
        if (_lastError.empty())
            _lastError = client.LastError();
        if (onFail)
            onFail();
        co_await Engine::WaitUntil{[] { return false; }};
    }
}

} // namespace Shared::Database
