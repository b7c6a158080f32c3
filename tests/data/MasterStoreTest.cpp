// A downloaded master group is stored whole or not at all.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/model/DBModel.h"
#include "data/sqlite/SQLiteHelper.h"
#include "tests/data/support/DataFixture.h"

using namespace Shared::Database;

namespace {

class MasterStoreTest : public DataTest::DataFixture {
protected:
    MasterStoreTest() { InitDatabase(); }
    // A version group: its minimum app version and `rows` released-master rows, each with the longest version
    // text an address may hold, so that many rows need many pages.
    static nlohmann::json Group(const std::string& minimum, int rows, int masterVersion) {
        nlohmann::json released =
            nlohmann::json::array({nlohmann::json::array({"id", "app_version", "android_master_version"}),
                                   nlohmann::json::array()});
        for (int i = 1; i <= rows; ++i)
            released.push_back(
                {i, "1.0." + std::string(20, '0') + std::to_string(1000000 + i), masterVersion});
        return {{"version_info",
                 nlohmann::json::array({nlohmann::json::array({"id", "min_version_android"}),
                                        nlohmann::json::array(), nlohmann::json::array({1, minimum})})},
                {"released_master", released}};
    }
    std::vector<std::vector<std::string>> Stored(const std::string& sql) {
        SQLiteHelper::I().Close();
        DataTest::RawDb raw(DbPath(), DataTest::PackagedDbKey());
        return raw.Query(sql);
    }
};

TEST_F(MasterStoreTest, AStoreThatFailsPartWayKeepsEveryStoredTableAndTheOldVersion) {
    auto& version = DBModel::I().Version;
    ASSERT_TRUE(version.CacheAndStore(Group("1.0.0", 1, 3))) << version.LastError();

    // The disk fills while the group is stored: the file may not grow past its present size, so the first
    // table is rewritten in its old pages and the much larger second one runs out of room.
    ASSERT_EQ(SQLiteHelper::I().ExecuteWithTransaction("PRAGMA max_page_count = 1;"),
              SQLiteHelper::Define::Ok);
    // Nor is there room for the rebuilt file that a failed store falls back to.
    std::filesystem::create_directories(std::filesystem::path(DbPath().string() + ".rebuild") / "full");
    EXPECT_FALSE(version.CacheAndStore(Group("2.0.0", 20000, 4)));
    EXPECT_NE(version.LastError().find("could not be stored"), std::string::npos) << version.LastError();
    // The caches are as they were...
    ASSERT_EQ(version.VersionInfo.Values().size(), 1u);
    EXPECT_EQ(version.VersionInfo.Values()[0]->MinVersionAndroid, "1.0.0");
    ASSERT_EQ(version.ReleasedMaster.Values().size(), 1u);
    EXPECT_EQ(version.ReleasedMaster.Values()[0]->AndroidMasterVersion, 3);
    // ...and so is every stored table.
    EXPECT_EQ(Stored("SELECT min_version_android FROM version_info"),
              (std::vector<std::vector<std::string>>{{"1.0.0"}}));
    EXPECT_EQ(Stored("SELECT id, android_master_version FROM released_master"),
              (std::vector<std::vector<std::string>>{{"1", "3"}}));

    // The next start reads the old group back.
    Restart();
    InitDatabase();
    ASSERT_TRUE(DBModel::I().Version.CacheFromDB());
    EXPECT_EQ(DBModel::I().Version.VersionInfo.Values()[0]->MinVersionAndroid, "1.0.0");
    EXPECT_EQ(DBModel::I().Version.ReleasedMaster.Values()[0]->AndroidMasterVersion, 3);
}

} // namespace
