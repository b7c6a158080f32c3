// A database that cannot be opened is a clear start-up error, and the file is left as it was.
#include "data/model/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "tests/data/support/DataFixture.h"

using namespace Shared::Database;

namespace {

// Binary mode keeps the bytes unchanged for an exact comparison. A file that is not there reads as
// an empty string.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The database is not opened in a constructor, because a test must first put its own file in
// place.
class OpenErrorTest : public DataTest::DataFixture {
protected:
    // Starts the data layer on whatever file is there; the start must fail without touching it.
    void ExpectStartFails(const std::string& why) {
        SCOPED_TRACE(why);
        std::string before = ReadAll(DbPath());
        // Run reports only that the start ran to its end. Whether the database opened is told by
        // IsInitialize and InitError.
        ASSERT_TRUE(Run(DBModel::I().Init()));
        EXPECT_FALSE(DBModel::I().IsInitialize());
        EXPECT_FALSE(DBModel::I().InitError().empty());
        EXPECT_EQ(DBModel::I().Player.PlayerInfo.Value(), nullptr);
        EXPECT_EQ(ReadAll(DbPath()), before);
    }
};

TEST_F(OpenErrorTest, AWrongKeyIsAnError) {
    {
        // The inner scope closes this connection before the data layer opens the same file.
        DataTest::RawDb raw(DbPath(), "some-other-key");
        // SQLite writes nothing until there is something to store, so a table is created to give
        // the file pages under the other key.
        ASSERT_EQ(raw.Exec("CREATE TABLE player_info (id INTEGER PRIMARY KEY NOT NULL);"), 0);
    }
    ExpectStartFails("wrong key");
    EXPECT_NE(DBModel::I().InitError().find("key"), std::string::npos);
}

TEST_F(OpenErrorTest, APlainOrDamagedFileIsAnError) {
    {
        DataTest::RawDb raw(DbPath(), "");
        ASSERT_EQ(raw.Exec("CREATE TABLE player_info (id INTEGER PRIMARY KEY NOT NULL);"), 0);
    }
    ExpectStartFails("plain database");

    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before the next start reads it.
    std::ofstream(DbPath(), std::ios::binary | std::ios::trunc) << std::string(8192, '\x5a');
    ExpectStartFails("damaged file");
}

TEST_F(OpenErrorTest, AMissingKeyIsAnError) {
    SQLiteHelper::I().SetKeySource([] { return std::optional<std::string>(); });
    ASSERT_TRUE(Run(DBModel::I().Init()));
    EXPECT_FALSE(DBModel::I().IsInitialize());
    EXPECT_NE(DBModel::I().InitError().find("key"), std::string::npos);
    // The missing key stops the start before a database file is created.
    EXPECT_FALSE(std::filesystem::exists(DbPath()));
}

TEST_F(OpenErrorTest, TheKeyFileIsCopiedAndASecondInitDoesNothing) {
    InitDatabase();
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "Data.bytes"));
    // Changed in memory only. A second Init that read the rows again would bring back the stored
    // value.
    DBModel::I().Player.PlayerWallet.Value()->Coin = 12;
    ASSERT_TRUE(Run(DBModel::I().Init()));
    EXPECT_EQ(DBModel::I().Player.PlayerWallet.Value()->Coin, 12); // not reloaded
}

} // namespace
