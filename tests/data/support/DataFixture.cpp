/*
 * Gives data tests a fresh engine per start on one lasting folder, a way to run routines to their
 * end, and direct access to the encrypted database file. Restart resets the singletons while the
 * old harness still exists, then builds a new one and hands it the folder and app version again.
 * Run starts a routine on a throwaway component and drives frames through RunUntil until the
 * runner reports it finished.
 */
#include "tests/data/support/DataFixture.h"

#include <sqlcipher/sqlite3.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/mvvm/Singleton.h"
#include "app/resource/SaveStoreUtility.h"
#include "data/model/DBModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/web/WebSystem.h"

namespace DataTest {

namespace {
struct Host : Engine::Component {};
} // namespace

DataFixture::DataFixture() : _dataDir(TestSupport::MakeTempDir("kel-data")) {
    Shared::SingletonRegistry::ResetAll();
    Restart();
}

DataFixture::~DataFixture() {
    Shared::SingletonRegistry::ResetAll();
    _harness.reset();
    std::error_code ec;
    std::filesystem::remove_all(_dataDir, ec);
}

void DataFixture::Restart() {
    Shared::SingletonRegistry::ResetAll();
    // Assigning the new harness alone would construct it before the old one is destroyed, so two
    // engines would exist at once.
    _harness.reset();
    _harness = std::make_unique<TestSupport::Harness>();
    _harness->Runtime().App().PersistentDataPath = _dataDir;
    _harness->Runtime().App().Version = _appVersion;
}

void DataFixture::SetAppVersion(const std::string& v) {
    _appVersion = v;
    _harness->Runtime().App().Version = v;
}

bool DataFixture::RunUntil(const std::function<bool()>& pred, double seconds) {
    return _harness->RunUntilWithWeb(pred, seconds);
}

// Running out of time does not stop the routine: this returns false, and later RunUntil calls on
// the same harness can carry it on.
bool DataFixture::Run(Engine::Routine routine, double seconds) {
    auto* host = Engine::GameObject::Create("DataTestHost")->AddComponent<Host>();
    auto handle = host->StartRoutine(std::move(routine));
    auto& runner = _harness->Runtime().GetSystem<Engine::RoutineRunner>();
    return RunUntil([&] { return !runner.IsRunning(handle); }, seconds);
}

void DataFixture::InitDatabase() {
    // A failed ASSERT returns from this function only; the calling test goes on.
    ASSERT_TRUE(Run(Shared::Database::DBModel::I().Init()));
    ASSERT_TRUE(Shared::Database::DBModel::I().IsInitialize()) << Shared::Database::DBModel::I().InitError();
}

std::string PackagedDbKey() {
    auto key = SaveStoreUtility::ReadKeyFileTag(TestSupport::SourceDir() / "assets" / "Data" / "Data.bytes",
                                                SaveStoreUtility::DBKeyTag);
    EXPECT_TRUE(key.Ok()) << key.Error();
    return key.ValueOr("");
}

// The key has to be set before the first statement. A wrong key goes unnoticed here and shows as a
// failing Exec or an empty Query.
RawDb::RawDb(const std::filesystem::path& file, const std::string& key) {
    if (sqlite3_open(file.string().c_str(), &_db) != SQLITE_OK) {
        // sqlite3_open can hand out a handle even when it fails, and that handle must be closed
        // too.
        sqlite3_close(_db);
        _db = nullptr;
        return;
    }
    if (!key.empty())
        sqlite3_key(_db, key.data(), static_cast<int>(key.size()));
}

RawDb::~RawDb() {
    if (_db)
        sqlite3_close(_db);
}

int RawDb::Exec(const std::string& sql) {
    return sqlite3_exec(_db, sql.c_str(), nullptr, nullptr, nullptr);
}

// A statement that does not compile gives no rows, just like an empty result, so check the size
// before indexing when that can happen.
std::vector<std::vector<std::string>> RawDb::Query(const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(_db, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
        return rows;
    while (sqlite3_step(st) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            auto p = sqlite3_column_text(st, c);
            row.emplace_back(p ? reinterpret_cast<const char*>(p) : "NULL");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(st);
    return rows;
}

int RunCommand(const std::string& command, std::string& output) {
    output.clear();
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = std::fread(buf.data(), 1, buf.size(), pipe)) > 0)
        output.append(buf.data(), n);
    int status = ::pclose(pipe);
    // A command ended by a signal has no exit code and gives -1, as does a failed popen.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace DataTest
