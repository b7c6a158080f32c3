// One player-row save through the table class against a bare UPDATE of the same row, on the same kept
// connection. Target: at most 1.5x.
#include <sqlcipher/sqlite3.h>

#include "bench/RatioReporter.h"
#include "bench/save/BenchDatabase.h"
#include "data/model/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"

using namespace Shared::Database;

namespace {

// The base class opens the database first; only then can the player table be initialised and its
// rows read into the cache that PlayerRowSave changes.
struct Setup : BenchDatabase {
    Setup() : BenchDatabase("kel-bench-save") {
        DBModel::I().Player.Init();
        DBModel::I().Player.CacheFromDB();
    }
};
// Built on the first call and shared afterwards, so both benchmarks work on one database whichever
// runs first.
Setup& S() {
    static Setup setup;
    return setup;
}

void PlayerRowSave(benchmark::State& state) {
    S();
    auto& info = DBModel::I().Player.PlayerInfo;
    int n = 0;
    for (auto _ : state) {
        // A new value on each pass, as in BareUpdate, so both write a changing number.
        info.Value()->GameVersion = ++n;
        if (info.SaveAll() != SQLiteHelper::Define::Ok)
            state.SkipWithError("save failed");
    }
}

void BareUpdate(benchmark::State& state) {
    S();
    sqlite3* db = SQLiteHelper::I().DatabasePtr();
    sqlite3_stmt* st = nullptr;
    // Prepared once outside the loop, so just bind, step and reset are timed.
    sqlite3_prepare_v2(db, "UPDATE player_info SET game_version = ? WHERE id = 1;", -1, &st, nullptr);
    int n = 0;
    for (auto _ : state) {
        sqlite3_bind_int64(st, 1, ++n);
        if (sqlite3_step(st) != SQLITE_DONE)
            state.SkipWithError("update failed");
        // SQLite refuses new bindings on a stepped statement until it is reset.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
}

} // namespace

BENCHMARK(BareUpdate)->MinTime(2.0);
BENCHMARK(PlayerRowSave)->MinTime(2.0);

int main(int argc, char** argv) {
    // MinTime becomes part of a benchmark's name, so changing it above means changing these
    // strings too.
    return RunWithRatio(argc, argv, "PlayerRowSave/min_time:2.000", "BareUpdate/min_time:2.000", 1.5);
}
