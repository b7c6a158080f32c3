#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/api/MasterDocument.h"
#include "data/dao/ITable.h"
#include "data/model/BaseModel.h"
#include "data/model/MasterType.h"
#include "engine/async/Routine.h"

namespace Shared::Database {

// A group of master tables filled from one master file. A group changes as a whole or not at all: a file
// that fails to read, or a store that fails, leaves both the caches and the stored tables as they were.
class MasterModel : public BaseModel {
public:
    virtual MasterType _masterType() const = 0;

    // Every table from the "gameMaster" object; on failure no cache changes and error says why.
    virtual bool CacheFromJson(const nlohmann::json& node, std::string& error);
    bool CacheFromDocument(const API::MasterDocument& doc, std::string& error);
    // Every table dropped and written again from its cache, in one transaction; SQLite result code.
    virtual int SaveAllCache();
    bool CacheFromDB() override;

    // Downloads the file at url, caches and stores the group. Ends once stored; on any failure calls
    // onFail and then waits for good (the caller stops the whole start-up), as the boot expects.
    Engine::Routine Download(std::string url, std::function<void()> onFail);

    // Reads and stores a decoded file as one change: false (caches and stored tables as they were) with
    // the reason in LastError. Download runs it on the file it fetched.
    bool CacheAndStore(const nlohmann::json& node);
    bool CacheAndStore(const API::MasterDocument& doc);

    // Asked when storing the group fails: true when the database was made ready for another try (the
    // store is then run once more).
    void SetStoreRecovery(std::function<bool(MasterModel&)> recover) { _recoverStore = std::move(recover); }

    const std::vector<IMasterTable*>& Tables() const { return _tables; }
    // Why the last download failed.
    const std::string& LastError() const { return _lastError; }

protected:
    // Checks a freshly read group before it is stored (the version group needs its rows).
    virtual bool Validate(std::string& /*error*/) const { return true; }
    // Puts every table's cache back as it is now.
    std::function<void()> MakeRestorePoint();
    // Every table from the document, stopping at the first that fails (which keeps its own cache).
    bool ReadTables(const API::MasterDocument& doc, std::string& error);
    std::vector<IMasterTable*> _tables;
    std::string _lastError;
    std::function<bool(MasterModel&)> _recoverStore;
};

} // namespace Shared::Database
