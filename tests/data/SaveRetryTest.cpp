// A save that does not reach the file is never silent and never lost: its rows stay unsaved in memory
// and go with the next save of any table (or the pause's SavePending), all in one transaction.
#include <sqlcipher/sqlite3.h>

#include <gtest/gtest.h>

#include "data/dao/SaveMonitor.h"
#include "data/model/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/core/Log.h"
#include "tests/data/support/DataFixture.h"
#include "tests/support/Immutable.h"

using namespace Shared::Database;

namespace {

constexpr int OK = SQLiteHelper::Define::Ok;

class SaveRetryTest : public DataTest::DataFixture {
protected:
    SaveRetryTest() {
        InitDatabase();
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error)
                Errors.emplace_back(m);
        });
        SaveMonitor::I().FailureNotice().Subscribe([this](const std::string&) { ++Notices; });
    }
    ~SaveRetryTest() override { Engine::Log::Reset(); }

    PlayerModel& Player() { return DBModel::I().Player; }
    // Every commit turns into a rollback while on, as a full disk does to it.
    static void FailCommits(bool on) {
        sqlite3_commit_hook(SQLiteHelper::I().DatabasePtr(), on ? +[](void*) { return 1; } : nullptr,
                            nullptr);
    }
    // A value as the file holds it, read through a connection of its own.
    std::string Stored(const std::string& sql) {
        DataTest::RawDb raw(DbPath(), DataTest::PackagedDbKey());
        auto rows = raw.Query(sql);
        return rows.empty() ? "none" : rows[0][0];
    }
    std::string StoredCoin() { return Stored("SELECT coin FROM player_wallet;"); }
    static bool SetImmutable(const std::filesystem::path& path, bool on) {
        return TestSupport::SetImmutable(path, on);
    }

    std::vector<std::string> Errors;
    int Notices = 0;
};

TEST_F(SaveRetryTest, AFailedSaveIsLoggedAnnouncedOnceAndWrittenByTheNextSaveOfAnyTable) {
    FailCommits(true);
    Player().PlayerWallet.Value()->Coin = 105;
    EXPECT_NE(Player().PlayerWallet.SaveAll(), OK);
    Player().PlayerNormalStage.Value()->TotalCount = 2;
    EXPECT_NE(Player().PlayerNormalStage.SaveAll(), OK);

    EXPECT_TRUE(SaveMonitor::I().IsFailing());
    EXPECT_TRUE(SaveMonitor::I().HasUnsavedRows());
    EXPECT_EQ(Notices, 1);
    ASSERT_EQ(Errors.size(), 2u);
    EXPECT_NE(Errors[0].find("player_wallet"), std::string::npos) << Errors[0];
    EXPECT_NE(Errors[1].find("player_normal_stage"), std::string::npos) << Errors[1];
    EXPECT_EQ(StoredCoin(), "0");

    FailCommits(false);
    EXPECT_EQ(Player().PlayerInfo.SaveAll(), OK);
    EXPECT_FALSE(SaveMonitor::I().IsFailing());
    EXPECT_FALSE(SaveMonitor::I().HasUnsavedRows());
    EXPECT_EQ(StoredCoin(), "105");
    EXPECT_EQ(Stored("SELECT total_count FROM player_normal_stage;"), "2");

    Restart();
    InitDatabase();
    EXPECT_EQ(Player().PlayerWallet.Value()->Coin, 105);
}

TEST_F(SaveRetryTest, SavesInsideATransactionStayUnsavedUntilItReachesTheFile) {
    // Inner saves succeed on their own; the outcome is the enclosing transaction's.
    FailCommits(true);
    int rc = SQLiteHelper::I().RunInTransaction([&] {
        Player().PlayerWallet.Value()->Coin = 30;
        Player().PlayerInfo.Value()->FirstBootTime = 1234;
        return Player().PlayerWallet.SaveAll() == OK && Player().PlayerInfo.SaveAll() == OK;
    });
    EXPECT_NE(rc, OK);
    EXPECT_TRUE(SaveMonitor::I().HasUnsavedRows());
    EXPECT_EQ(Notices, 1);

    // A transaction its caller gives up also leaves them unsaved.
    FailCommits(false);
    Player().PlayerHeart.Value()->ExtraHeartCount = 3;
    SQLiteHelper::I().RunInTransaction([&] {
        Player().PlayerHeart.SaveAll();
        return false;
    });
    EXPECT_EQ(Stored("SELECT extra_heart_count FROM player_heart;"), "0");

    EXPECT_EQ(SaveMonitor::I().SavePending(), OK);
    EXPECT_FALSE(SaveMonitor::I().HasUnsavedRows());
    EXPECT_EQ(StoredCoin(), "30");
    EXPECT_EQ(Stored("SELECT first_boot_time FROM player_info;"), "1234");
    EXPECT_EQ(Stored("SELECT extra_heart_count FROM player_heart;"), "3");
}

TEST_F(SaveRetryTest, AnUnsavedRowOfAMultiRowTableGoesWithTheNextRowSaved) {
    auto& boosters = Player().PlayerBooster;
    Player::PlayerBoosterDTO first;
    first.Id = boosters.CreateIndex();
    first.TypeId = 1;
    auto& a = boosters.Add(first);
    FailCommits(true);
    a.Count = 3;
    EXPECT_NE(boosters.Save(a), OK);
    FailCommits(false);

    a.Count = 4; // changed again in memory, not saved by itself
    Player::PlayerBoosterDTO second;
    second.Id = boosters.CreateIndex();
    second.TypeId = 2;
    second.Count = 9;
    auto& b = boosters.Add(second);
    EXPECT_EQ(boosters.Save(b), OK);
    EXPECT_EQ(Stored("SELECT group_concat(type_id || ':' || count) FROM player_booster;"), "1:4,2:9");
}

TEST_F(SaveRetryTest, ASaveWithoutAConnectionIsAFailureToo) {
    SQLiteHelper::I().Close();
    SQLiteHelper::I().SetKeySource([] { return std::optional<std::string>(); });
    Player().PlayerWallet.Value()->Coin = 8;
    EXPECT_NE(Player().PlayerWallet.SaveAll(), OK);
    EXPECT_TRUE(SaveMonitor::I().IsFailing());
    EXPECT_NE(SaveMonitor::I().LastFailure().find("key"), std::string::npos);
    EXPECT_EQ(Notices, 1);

    SQLiteHelper::I().SetKeySource([] { return std::optional<std::string>(DataTest::PackagedDbKey()); });
    EXPECT_EQ(SaveMonitor::I().SavePending(), OK);
    EXPECT_EQ(StoredCoin(), "8");
}

TEST_F(SaveRetryTest, AFileOpenedReadOnlyIsOpenedAgainOnceItCanBeWritten) {
    SQLiteHelper::I().Close();
    if (!SetImmutable(DbPath(), true))
        GTEST_SKIP() << "the file cannot be made read-only here";
    Player().PlayerWallet.Value()->Coin = 12;
    const int rc = Player().PlayerWallet.SaveAll();
    SetImmutable(DbPath(), false);
    EXPECT_NE(rc, OK);
    EXPECT_TRUE(SaveMonitor::I().IsFailing());

    // The read-only connection is not kept: the next save opens the file for writing.
    EXPECT_EQ(Player().PlayerInfo.SaveAll(), OK);
    EXPECT_EQ(StoredCoin(), "12");
}

} // namespace
