// A fresh install's first start, its database and master-data side (keyed open of a new file, every player
// table set up and loaded, the player-info records of the start, the version and game masters read from
// their downloaded bytes and stored), against its unavoidable part: one keyed open of a new file and one
// game-master import. Both run on new files under TMPDIR, interleaved. Target: at most 1.3x.
#include <optional>

#include "app/mvvm/Singleton.h"
#include "app/settings/AppSettings.h"
#include "bench/RatioReporter.h"
#include "bench/save/BenchFolder.h"
#include "data/api/MasterAPIClient.h"
#include "data/model/DBModel.h"
#include "data/service/PlayerService.h"
#include "data/service/VersionService.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/core/Runtime.h"
#include "tools/masterdata/MasterPacker.h"

using namespace Shared::Database;

namespace {

std::uint8_t Scramble() {
    return static_cast<std::uint8_t>(AppSettings::BuildDefaults().MasterScrambleByte);
}

// The sample master files packed by the tool, as the host serves them.
struct Setup {
    BenchFolder Folder{"kel-bench-boot"};
    Engine::Runtime Runtime;
    std::vector<std::uint8_t> VersionBytes, GameBytes;
    int Starts = 0;

    Setup() {
        Folder.Describe();
        MasterTool::MasterPacker packer(Scramble());
        std::string error;
        auto host = Folder.Path / "host";
        if (!packer.Pack(std::filesystem::path(KEL_SOURCE_DIR) / "masterdata", host, error) ||
            !MasterTool::MasterPacker::ReadFile(host / "trevan/master/prd/version.json.encrypted.zip",
                                                VersionBytes) ||
            !MasterTool::MasterPacker::ReadFile(host / "trevan/master/prd/1.0.0_and_game.json.encrypted.zip",
                                                GameBytes)) {
            std::fprintf(stderr, "packing the sample master data failed: %s\n", error.c_str());
            std::exit(1);
        }
    }
    // A new data folder and every singleton new, as after an install.
    void NewInstall() {
        Shared::SingletonRegistry::ResetAll();
        auto dir = Folder.Path / ("start-" + std::to_string(++Starts));
        std::filesystem::create_directories(dir);
        Runtime.App().PersistentDataPath = dir;
        SQLiteHelper::I().SetKeySource([] { return std::optional<std::string>("bench-key"); });
    }
    void EndInstall() {
        SQLiteHelper::I().Close();
        std::error_code ec;
        std::filesystem::remove_all(Runtime.App().PersistentDataPath, ec);
    }
};
Setup& S() {
    static Setup setup;
    return setup;
}

bool Import(MasterModel& group, const std::vector<std::uint8_t>& bytes) {
    Shared::API::MasterDocument doc;
    std::string error;
    return Shared::API::MasterAPIClient::ReadMasterDocument(bytes, Scramble(), doc, error) &&
           group.CacheAndStore(doc);
}

void FreshStart(benchmark::State& state) {
    auto& s = S();
    for (auto _ : state) {
        state.PauseTiming();
        s.NewInstall();
        state.ResumeTiming();
        auto& db = DBModel::I();
        bool ok = SQLiteHelper::I().Open() == SQLiteHelper::Define::Ok && db.Player.Init() &&
                  db.Player.CacheFromDB();
        PlayerService::I().Init();
        PlayerService::I().SetMasterEnv();
        ok = ok && Import(db.Version, s.VersionBytes);
        if (ok && VersionService::I().ShouldUpdateGameMaster()) {
            ok = Import(db.Game, s.GameBytes);
            PlayerService::I().SetGameVersion(VersionService::I().GetGameMasterVersion());
        }
        VersionService::I().RefreshAppVersion();
        PlayerService::I().SetFirstAppVersion();
        state.PauseTiming();
        if (!ok || db.Game.StageContent.Values().empty())
            state.SkipWithError("fresh start failed");
        s.EndInstall();
        state.ResumeTiming();
    }
}

void OpenAndImportBaseline(benchmark::State& state) {
    auto& s = S();
    for (auto _ : state) {
        state.PauseTiming();
        s.NewInstall();
        state.ResumeTiming();
        bool ok =
            SQLiteHelper::I().Open() == SQLiteHelper::Define::Ok && Import(DBModel::I().Game, s.GameBytes);
        state.PauseTiming();
        if (!ok)
            state.SkipWithError("import failed");
        s.EndInstall();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(OpenAndImportBaseline)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(FreshStart)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    return RunWithRatio(argc, argv, "FreshStart", "OpenAndImportBaseline", 1.3, true);
}
