// The SQL access layer on one kept connection: writes, reads, failures and atomicity.
#include "data/sqlite/SQLiteHelper.h"
#include "data/model/DBModel.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>

#include "tests/data/support/DataFixture.h"

using namespace Shared::Database;
using DataTest::RawDb;

namespace {

constexpr int OK = SQLiteHelper::Define::Ok;

class SqliteHelperTest : public DataTest::DataFixture {
protected:
    SqliteHelperTest() {
        Db().SetKeySource([] { return std::optional<std::string>("unit-test-key"); });
    }
    SQLiteHelper& Db() { return SQLiteHelper::I(); }
    PlayerModel& Player() { return DBModel::I().Player; }
};

TEST_F(SqliteHelperTest, FirstStartGivesEverySingleRowTableItsRowOneAtItsDefaults) {
    ASSERT_TRUE(Player().Init());
    ASSERT_TRUE(Player().CacheFromDB());
    const auto* info = Player().PlayerInfo.Value();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Id, 1);
    EXPECT_EQ(info->OldAppVersion, "0.0.0");
    EXPECT_EQ(info->MasterEnv, "0");
    EXPECT_EQ(info->FirstAppVersion, "0");
    EXPECT_EQ(info->GameVersion, 0);
    EXPECT_FALSE(info->IsShareMyData);
    EXPECT_EQ(Player().PlayerWallet.Values().size(), 1u);
    EXPECT_EQ(Player().PlayerTutorial.Values().size(), 1u);
    EXPECT_TRUE(Player().PlayerSkin.Values().empty());
    EXPECT_EQ(Player().PlayerSkin.Value(), nullptr);
    // A second set-up in the same file adds no row.
    ASSERT_TRUE(Player().Init());
    EXPECT_EQ(Db().CountAllData("player_info"), 1);
}

TEST_F(SqliteHelperTest, ValuesRoundTripWithTheirTypes) {
    ASSERT_TRUE(Player().Init());
    ASSERT_TRUE(Player().CacheFromDB());
    auto* info = Player().PlayerInfo.Value();
    info->LastFullScreenAdWatchedAt = 5'000'000'000'123; // beyond 32 bits
    info->GameStartedAt = -7'000'000'000;
    info->IsShareMyData = true;
    info->MasterEnv = "テスト環境 ✓";
    ASSERT_EQ(Player().PlayerInfo.SaveAll(), OK);
    auto* option = Player().PlayerOption.Value();
    option->SeVolume = 0.1f;
    option->BgmVolume = 0.75f;
    ASSERT_EQ(Player().PlayerOption.SaveAll(), OK);

    Restart();
    Db().SetKeySource([] { return std::optional<std::string>("unit-test-key"); });
    ASSERT_TRUE(Player().CacheFromDB());
    info = Player().PlayerInfo.Value();
    EXPECT_EQ(info->LastFullScreenAdWatchedAt, 5'000'000'000'123);
    EXPECT_EQ(info->GameStartedAt, -7'000'000'000);
    EXPECT_TRUE(info->IsShareMyData);
    EXPECT_EQ(info->MasterEnv, "テスト環境 ✓");
    EXPECT_FLOAT_EQ(Player().PlayerOption.Value()->SeVolume, 0.1f);

    RawDb raw(DbPath(), "unit-test-key");
    auto rows = raw.Query("SELECT typeof(is_share_my_data), is_share_my_data, last_full_screen_ad_watched_at "
                          "FROM player_info");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"integer", "1", "5000000000123"}));
    // Floats are stored as REAL through their shortest text.
    EXPECT_EQ(raw.Query("SELECT typeof(se_volume), se_volume FROM player_option")[0],
              (std::vector<std::string>{"real", "0.1"}));
}

TEST_F(SqliteHelperTest, RowsAreReplacedByIdAndNewIdsNeverCollide) {
    ASSERT_TRUE(Player().Init());
    auto& skins = Player().PlayerSkin;
    for (int skin : {11, 12, 13}) {
        Player::PlayerSkinDTO row;
        row.Id = skins.CreateIndex();
        row.SkinId = skin;
        ASSERT_EQ(skins.Save(skins.Add(row)), OK);
    }
    EXPECT_EQ(skins.CreateIndex(), 4);
    // A row stored with a high id (an older build, the debug menu): the next id goes above it.
    Player::PlayerSkinDTO far;
    far.Id = 9;
    far.SkinId = 99;
    ASSERT_EQ(skins.Save(skins.Add(far)), OK);
    EXPECT_EQ(skins.CreateIndex(), 10);

    skins.Values()[0]->SkinId = 21;
    ASSERT_EQ(skins.Save(*skins.Values()[0]), OK);
    ASSERT_TRUE(skins.Record2Cache());
    ASSERT_EQ(skins.Values().size(), 4u);
    EXPECT_EQ(skins.Values()[0]->SkinId, 21);
    EXPECT_EQ(skins.Values()[3]->Id, 9);

    // An empty list writes nothing and still creates the table.
    EXPECT_EQ(Player().PlayerBooster.Save(std::vector<std::shared_ptr<Player::PlayerBoosterDTO>>{}), OK);
    EXPECT_EQ(Db().IsExistTable("player_booster"), SQLiteHelper::TableState::EXIST_TABLE);
    EXPECT_EQ(Db().CountAllData("player_booster"), 0);
}

TEST_F(SqliteHelperTest, MissingTablesReadEmptyAndDropNothing) {
    auto table = Db().GetAllData("player_nothing");
    EXPECT_TRUE(table.Columns().empty());
    EXPECT_TRUE(table.Rows().empty());
    EXPECT_FALSE(Db().DropTable("player_nothing"));
    EXPECT_EQ(Db().CountAllData("player_nothing"), 0);
    EXPECT_EQ(Db().IsExistTable("player_nothing"), SQLiteHelper::TableState::NOT_EXIST_TABLE);
}

TEST_F(SqliteHelperTest, OneConnectionServesTheWholeRun) {
    ASSERT_TRUE(Player().Init());
    auto* handle = Db().DatabasePtr();
    ASSERT_NE(handle, nullptr);
    ASSERT_TRUE(Player().CacheFromDB());
    Player().PlayerWallet.Value()->Coin = 5;
    ASSERT_EQ(Player().PlayerWallet.SaveAll(), OK);
    EXPECT_EQ(Db().DatabasePtr(), handle);
    Db().Close();
    EXPECT_FALSE(Db().IsOpen());
    EXPECT_EQ(Db().CountAllData("player_wallet"), 1); // reopens on use
}

TEST_F(SqliteHelperTest, FailedWritesAreReportedAndChangeNothing) {
    ASSERT_TRUE(Player().Init());
    std::vector<std::string> attrs{"INTEGER PRIMARY KEY NOT NULL", "INTEGER NOT NULL"};
    std::vector<std::string> names{"id", "coin"};
    // A value that does not fit its column fails the whole list.
    int rc = Db().InsertData("player_wallet", attrs, names, 2, [](size_t row, RowBinder& b) {
        return b.Int(0, 1) && (row == 0 ? b.Int(1, 777) : b.Text(1, "not a number"));
    });
    EXPECT_NE(rc, OK);
    EXPECT_FALSE(Db().LastError().empty());
    EXPECT_EQ(Db().GetAllData("player_wallet")[0]["coin"], SqlValue(std::int64_t{0}));

    // Unsafe or empty descriptions never reach SQL.
    EXPECT_NE(Db().CreateTable("t; DROP TABLE player_info", attrs, names, {"1", "0"}), OK);
    EXPECT_NE(Db().CreateTable("player_x", attrs, {"id", "coin = 1"}, {"1", "0"}), OK);
    EXPECT_NE(Db().CreateTable("player_x", {}, {}, {}), OK);
    EXPECT_EQ(Db().IsExistTable("player_info"), SQLiteHelper::TableState::EXIST_TABLE);

    // A column that cannot be added fails the migration.
    EXPECT_NE(Db().CreateTable(
                  "player_wallet",
                  {"INTEGER PRIMARY KEY NOT NULL", "INTEGER NOT NULL", "INTEGER NOT NULL", "TEXT NOT NULL"},
                  {"id", "coin", "reward_video_ad_skip_ticket", "broken"}, {"1", "0", "0", "("}),
              OK);
    EXPECT_EQ(Db().GetAllData("player_wallet").Columns().size(), 3u);
}

TEST_F(SqliteHelperTest, ATransactionKeepsAllOrNothing) {
    ASSERT_TRUE(Player().Init());
    ASSERT_TRUE(Player().CacheFromDB());
    int rc = Db().RunInTransaction([&] {
        Player().PlayerWallet.Value()->Coin = 50;
        if (Player().PlayerWallet.SaveAll() != OK)
            return false;
        return Db().CreateTable("player_x", {"TEXT NOT NULL"}, {"bad name!"}, {"0"}) == OK;
    });
    EXPECT_NE(rc, OK);
    EXPECT_EQ(Db().GetAllData("player_wallet")[0]["coin"], SqlValue(std::int64_t{0}));
    // The connection is usable afterwards.
    EXPECT_EQ(Player().PlayerWallet.SaveAll(), OK);
    EXPECT_EQ(Db().GetAllData("player_wallet")[0]["coin"], SqlValue(std::int64_t{50}));
}

TEST_F(SqliteHelperTest, AFirstStartSetsUpEveryPlayerTableInOneCommit) {
    ASSERT_EQ(Db().Open(), OK);
    int commits = 0;
    sqlite3_commit_hook(
        Db().DatabasePtr(), [](void* n) { return ++*static_cast<int*>(n), 0; }, &commits);
    ASSERT_TRUE(Player().Init());
    EXPECT_EQ(commits, 1);
    EXPECT_EQ(Db().CountAllData("player_win_streak"), 1);
    sqlite3_commit_hook(Db().DatabasePtr(), nullptr, nullptr);
}

// Saves trust a table they checked once only while nothing changed the schema: a drop by another
// connection or by a raw statement, a rolled-back transaction that made it, a closed connection.
TEST_F(SqliteHelperTest, ACheckedTableIsCheckedAgainOnceTheSchemaChanged) {
    ASSERT_TRUE(Player().Init());
    ASSERT_TRUE(Player().CacheFromDB());
    auto& wallet = Player().PlayerWallet;
    auto coinSaves = [&](int coin) {
        wallet.Value()->Coin = coin;
        return wallet.SaveAll() == OK &&
               Db().GetAllData("player_wallet")[0]["coin"] == SqlValue(std::int64_t{coin});
    };
    ASSERT_TRUE(coinSaves(1));
    {
        RawDb raw(DbPath(), "unit-test-key");
        ASSERT_EQ(raw.Exec("DROP TABLE player_wallet;"), OK);
    }
    EXPECT_TRUE(coinSaves(2));
    {
        RawDb raw(DbPath(), "unit-test-key"); // a narrower table from an older build
        ASSERT_EQ(raw.Exec("DROP TABLE player_wallet; CREATE TABLE player_wallet (id INTEGER PRIMARY KEY);"),
                  OK);
    }
    EXPECT_TRUE(coinSaves(3));
    EXPECT_EQ(Db().GetAllData("player_wallet").Columns().size(), 3u);
    ASSERT_EQ(sqlite3_exec(Db().DatabasePtr(), "DROP TABLE player_wallet;", nullptr, nullptr, nullptr), OK);
    EXPECT_TRUE(coinSaves(4));

    ASSERT_TRUE(Db().DropTable("player_wallet"));
    EXPECT_NE(Db().RunInTransaction([&] {
        EXPECT_EQ(wallet.SaveAll(), OK); // makes the table, then the transaction is given up
        return false;
    }),
              OK);
    EXPECT_EQ(Db().IsExistTable("player_wallet"), SQLiteHelper::TableState::NOT_EXIST_TABLE);
    EXPECT_TRUE(coinSaves(5));

    Db().Close();
    std::filesystem::remove(DbPath());
    EXPECT_TRUE(coinSaves(6));
}

TEST(DataRowTest, LooksUpByNameAndFallsBackOnNullOrAbsent) {
    DataTable table;
    table.AddColumn("id");
    table.AddColumn("name");
    table.AddRow({std::int64_t{3}, std::monostate{}});
    EXPECT_THROW(table.AddRow({std::int64_t{1}}), std::out_of_range);
    DataRow row = table[0];
    SqlValue fallback(std::string("0"));
    EXPECT_EQ(row.Get("id", fallback), SqlValue(std::int64_t{3}));
    EXPECT_EQ(row.Get("name", fallback), fallback);
    EXPECT_EQ(row.Get("missing", fallback), fallback);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(row["missing"]));
    row.Set("name", std::string("x"));
    row.Set("extra", 2.5);
    EXPECT_EQ(row["name"], SqlValue(std::string("x")));
    EXPECT_EQ(row["extra"], SqlValue(2.5));
    EXPECT_EQ(table[0]["extra"], SqlValue()); // the table's row is untouched
}

} // namespace
