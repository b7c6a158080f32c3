#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>
#include <sqlcipher/sqlite3.h>

#include "app/time/ClockSource.h"
#include "data/model/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"
#include "outgame/daily_mission/DailyMissionService.h"
#include "tests/data/support/DataFixture.h"

namespace MissionsTest {

// Noon of one day on the game clock (the date line is at midnight).
constexpr std::int64_t Day = 86400;
constexpr std::int64_t Noon = 1'799'971'200 + Day / 2;

// A database with the given master tables and the daily missions started, a virtual clock at noon, and a
// count of the commits that reach the file (one per save).
class MissionsFixture : public DataTest::DataFixture {
protected:
    explicit MissionsFixture(std::string masterJson) : _master(std::move(masterJson)) { Open(); }
    ~MissionsFixture() override { Unhook(); }

    // A new run on the same data folder: the database opened again, the same master, the services started.
    void Reopen() {
        Unhook();
        Restart();
        Open();
    }

    int TakeCommits() { return std::exchange(_commits, 0); }
    // The unlock the game does not make yet, as a later flow would.
    void Unlock() {
        ASSERT_TRUE(DailyMissionService::I().TryUnlock(DailyMissionService::I().UnlockStageCount));
        TakeCommits();
    }
    static auto& Info() { return *Shared::Database::DBModel::I().Player.PlayerDailyMissionInfo.Value(); }

    VirtualClock clock{Noon};

private:
    void Open() {
        InitDatabase();
        std::string error;
        EXPECT_TRUE(Shared::Database::DBModel::I().Game.CacheFromJson(nlohmann::json::parse(_master), error))
            << error;
        DailyMissionService::I().Init();
        sqlite3_commit_hook(Shared::Database::SQLiteHelper::I().DatabasePtr(), &MissionsFixture::OnCommit,
                            &_commits);
    }
    static void Unhook() {
        if (Shared::Database::SQLiteHelper::HasInstance() &&
            Shared::Database::SQLiteHelper::I().DatabasePtr())
            sqlite3_commit_hook(Shared::Database::SQLiteHelper::I().DatabasePtr(), nullptr, nullptr);
    }

    static int OnCommit(void* counter) {
        ++*static_cast<int*>(counter);
        return 0;
    }
    std::string _master;
    int _commits = 0;
};

} // namespace MissionsTest
