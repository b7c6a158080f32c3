#pragma once

#include <functional>
#include <string>

#include "app/mvvm/Singleton.h"
#include "data/model/GameMasterModel.h"
#include "data/model/MasterType.h"
#include "data/model/PlayerModel.h"
#include "data/model/VersionMasterModel.h"
#include "engine/async/Routine.h"

namespace Shared::Database {

// Root of the data layer: the player tables, the version master and the game master.
class DBModel : public Shared::Singleton<DBModel> {
public:
    PlayerModel Player;
    VersionMasterModel Version;
    GameMasterModel Game;

    // The player tables are set up and loaded.
    bool IsInitialize() const { return _isInitialize; }
    // The master load has finished.
    bool IsCompleteLoadMasterData() const { return _isCompleteLoadMasterData; }
    bool IsCompleteReady() const { return _isInitialize && _isCompleteLoadMasterData; }

    // Key file, database, player tables created or migrated and cached. Does nothing once done. On failure
    // (no key, a wrong key, a damaged file, a table that cannot be made or read) IsInitialize stays false
    // and InitError holds a text for the error panel.
    Engine::Routine Init();
    const std::string& InitError() const { return _initError; }

    // Environment, version master, then the game master (downloaded or read back), then the app-version
    // records. onVersionLoaded runs once the version master is in. On failure onFailed runs and the
    // sequence waits for good (the boot stops it); MasterLoadError then says why.
    Engine::Routine LoadMasterData(std::function<void()> onVersionLoaded, std::function<void()> onFailed);
    const std::string& MasterLoadError() const { return _masterLoadError; }

    // The host address of a master file for an environment.
    std::string GetMasterDownloadUrl(const std::string& env, MasterType type) const;

    // Copies the packaged key file to the persistent data folder (kept as it is when the package has none).
    Engine::Routine CopyDataFile();
    // Clears both flags, runs Init again, then the callback.
    Engine::Routine Reset(std::function<void()> callback);

    // The file was rebuilt from its player tables in this run (its master tables could not be replaced).
    bool WasRebuilt() const { return _rebuilt; }

private:
    friend class Shared::Singleton<DBModel>;
    DBModel();
    // Master tables can always be downloaded again, player tables cannot: every player table that can be
    // read is carried into a new file with the same key, which takes the old file's place; what could not
    // be read is logged. False (the old file kept) when the new file cannot be made.
    bool RebuildForPlayerTables(MasterModel& failedGroup);

    bool _isInitialize = false;
    bool _isCompleteLoadMasterData = false;
    bool _rebuilt = false;
    bool _versionLoaded = false;
    std::string _initError;
    std::string _masterLoadError;
};

} // namespace Shared::Database
