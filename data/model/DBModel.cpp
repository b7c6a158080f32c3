/*
 * Brings up the data layer in two stages. Init copies the key file, opens the database, then
 * creates and loads the player tables; LoadMasterData downloads the version master, then fetches
 * the game master or reads it back. Both report through flags and error texts. When a master group
 * cannot be stored, its CacheAndStore calls RebuildForPlayerTables, which moves the player tables
 * into a new file and sets _rebuilt, so that LoadMasterData fetches the game master instead of
 * reading it.
 */
#include "data/model/DBModel.h"

#include <algorithm>
#include <filesystem>

#include "app/resource/SaveStoreUtility.h"
#include "data/api/URL.h"
#include "data/dao/SaveMonitor.h"
#include "data/service/PlayerService.h"
#include "data/service/VersionService.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Shared::Database {

DBModel::DBModel() {
    // One function serves both groups, and CacheAndStore passes in the group whose store failed.
    // The captured pointer stays valid because both groups are members of this object.
    auto recover = [this](MasterModel& group) { return RebuildForPlayerTables(group); };
    Version.SetStoreRecovery(recover);
    Game.SetStoreRecovery(recover);
}

bool DBModel::RebuildForPlayerTables(MasterModel& failedGroup) {
    auto& db = SQLiteHelper::I();
    // Declined while a transaction is open; CacheAndStore then puts the caches back and reports
    // the store failure.
    if (db.InTransaction())
        return false;
    Engine::Log::Error("[DB] The stored master data cannot be replaced (" + db.LastError() +
                       "): the save data is rebuilt from the player tables.");
    auto target = db.DatabasePath();
    target += ".rebuild";
    std::vector<std::string> unreadable;
    // The swap is tried only after the copy succeeded, so a failed copy leaves the old file in
    // place. The names left in unreadable decide below which tables are written from memory.
    if (!db.CopyTablesToNewFile(target, Player.TableNames(), unreadable) ||
        db.ReplaceDatabaseFile(target) != SQLiteHelper::Define::Ok) {
        Engine::Log::Error("[DB] The save data could not be rebuilt: " + db.LastError());
        return false;
    }
    _rebuilt = true;
    // Tables the old file could not give (wholly or in part) are written from what this run loaded.
    for (auto* table : Player.Tables()) {
        bool lost = std::find(unreadable.begin(), unreadable.end(), table->TableName()) != unreadable.end();
        if (lost)
            Engine::Log::Error("[DB] " + table->TableName() +
                               " could not be read from the damaged file; written again from memory.");
        // Init comes first so that SaveAll has a table to write to. With only player_booster in
        // unreadable, that table gets Init and SaveAll, while player_ad_shop gets Init alone. A
        // failure is logged and the loop goes on to the next table.
        if (table->Init() != SQLiteHelper::Define::Ok ||
            (lost && table->SaveAll() != SQLiteHelper::Define::Ok))
            Engine::Log::Error("[DB] " + table->TableName() +
                               " could not be set up in the rebuilt file: " + db.LastError());
    }
    // The new file holds no game master: a start that ends before it is stored again fetches it.
    PlayerService::I().SetGameVersion(0);
    SaveMonitor::I().SavePending();
    // The failed group is stored again by its own CacheAndStore once this returns true. When that
    // is the game master, the version master is still absent from the new file and is written here
    // from its cache.
    if (&failedGroup != &Version && _versionLoaded && Version.SaveAllCache() != SQLiteHelper::Define::Ok)
        Engine::Log::Error("[DB] The version master could not be stored again: " + db.LastError());
    return true;
}

Engine::Routine DBModel::CopyDataFile() {
    // On a phone the key file is read out of the installed package; here the package is the assets folder.
    auto& app = Engine::Runtime::Current().App();
    auto source = app.AssetsPath / "Data" / SaveStoreUtility::KeyFileName;
    auto target = SaveStoreUtility::DataPath();
    std::error_code ec;
    if (!target.empty() && std::filesystem::is_regular_file(source, ec)) {
        std::filesystem::create_directories(target.parent_path(), ec);
        // Copying under a temporary name and then renaming keeps a half-written copy from taking
        // the key file's name. The last remove clears what a failed copy or rename leaves behind.
        auto temp = target;
        temp += ".tmp";
        if (std::filesystem::copy_file(source, temp, std::filesystem::copy_options::overwrite_existing, ec))
            std::filesystem::rename(temp, target, ec);
        std::filesystem::remove(temp, ec);
    }
    co_return;
}

Engine::Routine DBModel::Init() {
    if (_isInitialize)
        co_return;
    co_await CopyDataFile();
    auto& db = SQLiteHelper::I();
    _initError.clear();
    if (db.Open() != SQLiteHelper::Define::Ok) {
        _initError = db.LastError();
        co_return;
    }
    if (!Player.Init()) {
        _initError =
            "The save data table " + Player.FailedTable() + " could not be set up: " + db.LastError();
        co_return;
    }
    if (!Player.CacheFromDB()) {
        _initError = "The save data table " + Player.FailedTable() + " could not be read: " + db.LastError();
        co_return;
    }
    // Set only at the end, so after an early exit another call runs the whole sequence again.
    _isInitialize = true;
}

Engine::Routine DBModel::Reset(std::function<void()> callback) {
    _isInitialize = false;
    _isCompleteLoadMasterData = false;
    co_await Init();
    // Runs whether or not Init succeeded; IsInitialize tells which.
    if (callback)
        callback();
}

std::string DBModel::GetMasterDownloadUrl(const std::string& env, MasterType type) const {
    std::string typeText = type == MasterType::Version ? "version"
                           : type == MasterType::Game  ? "game"
                                                       : "none";
    // Remote and downloaded texts become parts of the address: only names and versions of our own form
    // may, so no address leaves the host's master folder (empty: no address).
    if (!PlayerService::IsKnownMasterEnv(env))
        return {};
    if (type == MasterType::Version)
        return API::URL::Format(API::URL::VERSION_MASTER_URL(), env, typeText);
    // These two environments fetch the game file by release: stg with an accepted AppVersion of
    // 1.2.0 gives an address built from stg, 1.2.0 and game. Other known environments use no
    // version.
    if (env == "stg" || env == "prd") {
        const auto* release = VersionService::I().GetReleasedMasterEntity();
        if (!release || !VersionService::IsAddressSafeVersion(release->AppVersion))
            return {};
        return API::URL::Format(API::URL::GAME_MASTER_URL(), env, release->AppVersion, typeText);
    }
    return API::URL::Format(API::URL::AB_TEST_URL(), env, typeText);
}

Engine::Routine DBModel::LoadMasterData(std::function<void()> onVersionLoaded,
                                        std::function<void()> onFailed) {
    _masterLoadError.clear();
    // The error text is read when the handler runs, not when it is made, because Download sets it
    // only on failure.
    auto fail = [this, onFailed](const MasterModel& group) {
        return [this, &group, onFailed] {
            _masterLoadError = group.LastError();
            if (onFailed)
                onFailed();
        };
    };
    std::string env = PlayerService::I().SetMasterEnv();
    co_await Version.Download(GetMasterDownloadUrl(env, MasterType::Version), fail(Version));
    _versionLoaded = true;
    if (onVersionLoaded)
        onVersionLoaded();
    // A stored game master that cannot be read back is fetched again rather than left empty; a rebuilt
    // file has none.
    bool fetch = _rebuilt || VersionService::I().ShouldUpdateGameMaster();
    // The version download above may itself have caused a rebuild, so _rebuilt is looked at only
    // after it. The read back is skipped when a fetch is already due.
    if (!fetch && !Game.CacheFromDB()) {
        Engine::Log::Error("[DB] The stored game master cannot be read (" + SQLiteHelper::I().LastError() +
                           "): it is downloaded again.");
        fetch = true;
    }
    if (fetch) {
        std::string url = GetMasterDownloadUrl(env, MasterType::Game);
        if (url.empty()) {
            _masterLoadError = "The version master names no release the game master can be fetched for.";
            if (onFailed)
                onFailed();
            // The condition never turns true, so the steps below, including the completion flag,
            // are not reached.
            co_await Engine::WaitUntil{[] { return false; }};
        }
        co_await Game.Download(std::move(url), fail(Game));
        // Reached only once the game master is stored, since Download does not return after a
        // failure. Recorded earlier, the version could name data the database does not hold.
        PlayerService::I().SetGameVersion(VersionService::I().GetGameMasterVersion());
    }
    VersionService::I().RefreshAppVersion();
    PlayerService::I().SetFirstAppVersion();
    _isCompleteLoadMasterData = true;
}

} // namespace Shared::Database
