// Whole starts against a loopback static host serving files made by the master-data tool: what is
// downloaded when, what is stored, and that a bad download or a slow host loses nothing already stored.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/settings/AppSettings.h"
#include "data/api/MasterFileCodec.h"
#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "data/service/PlayerOptionService.h"
#include "data/service/PlayerService.h"
#include "data/service/VersionService.h"
#include "data/sqlite/SQLiteHelper.h"
#include "tests/data/support/DataFixture.h"
#include "tests/data/support/FakeMasterEnvBridge.h"
#include "tests/support/LoopbackHost.h"
#include "tools/masterdata/MasterPacker.h"

using namespace Shared::Database;
using nlohmann::ordered_json;
namespace fs = std::filesystem;

namespace {

// Request counts and replaced answers are keyed by these paths, relative to the host root and
// without the query. The game file's name carries the released app version, so a start that picks
// another release asks for another file.
constexpr const char* kPrdVersion = "trevan/master/prd/version.json.encrypted.zip";
constexpr const char* kPrdGame = "trevan/master/prd/1.0.0_and_game.json.encrypted.zip";

// Boot fills this in while Start waits. Failed comes from the load's failure callback or from a
// database that did not come up; Ready is set once the load routine returns. Failed together with
// VersionLoaded means that the version step passed and the game step did not.
struct BootResult {
    bool Ready = false;
    bool Failed = false;
    bool VersionLoaded = false;
};

// Works in a folder of its own beside the fixture's data folder: src is an editable copy of the
// master sources, and host is what the loopback server serves. A test edits src, Publish packs it
// into host, and Start runs the app's data side against it. The constructor publishes once, so
// every test begins with a loadable release.
class MasterLoadScenario : public DataTest::DataFixture {
protected:
    MasterLoadScenario()
        : _work(TestSupport::MakeTempDir("kel-master")), _packer(Scramble()), _host(_work / "host") {
        // Edits go to this copy, so a test never changes the sources in the repository.
        fs::copy(TestSupport::SourceDir() / "masterdata", _work / "src", fs::copy_options::recursive);
        Publish();
    }
    ~MasterLoadScenario() override {
        // The server goes down before the folder it serves is deleted.
        _host.Stop();
        std::error_code ec;
        fs::remove_all(_work, ec);
    }

public:
    // Scramble and Packed are public because the BadFile bodies, lambdas outside the class, call
    // them. The byte comes from the same build defaults that Start hands to the app, so what
    // Packed encodes can be decoded there.
    static std::uint8_t Scramble() {
        return static_cast<std::uint8_t>(AppSettings::BuildDefaults().MasterScrambleByte);
    }
    // A file body the tool would never make from readable sources.
    std::string Packed(const std::string& json) {
        auto bytes = Shared::API::MasterFileCodec::Encode(json, Scramble(), "master.json");
        return std::string(bytes.begin(), bytes.end());
    }

protected:
    // Packs the (edited) sources into the host folder with the tool.
    void Publish() {
        std::string error;
        ASSERT_TRUE(_packer.Pack(_work / "src", _work / "host", error)) << error;
    }
    // Changes a source only; nothing reaches the host until Publish. ordered_json keeps the keys
    // in their file order through the rewrite.
    void Edit(const std::string& file, const std::function<void(ordered_json&)>& change) {
        auto path = _work / "src" / file;
        ordered_json doc;
        {
            // The inner scope closes the reader before the same file is truncated for writing.
            std::ifstream in(path);
            doc = ordered_json::parse(in);
        }
        change(doc);
        std::ofstream(path) << doc.dump(2);
    }
    // Raises the master version that makes a start download, and changes one parameter by which a
    // test can tell the old content from the new. Publishing comes last, so earlier unpublished
    // edits go out with the same release.
    void ReleaseGameMaster(int version, int firstBootCoin) {
        Edit("version/prd.json",
             [&](ordered_json& d) { d["released_master"][0]["android_master_version"] = version; });
        Edit("game/parameter.json", [&](ordered_json& d) {
            for (auto& row : d["parameter"])
                if (row["keyword"] == "first_boot_coin")
                    row["number"] = firstBootCoin;
        });
        Publish();
    }

    // One start of the app's data side: database, player services, master load.
    BootResult Start(double seconds = 20.0, std::string hostRoot = {}) {
        // Restart resets the singletons, so the settings and the bridge below have to be set after
        // it, on each start.
        Restart();
        auto values = AppSettings::BuildDefaults();
        values.MasterHostRoot = hostRoot.empty() ? _host.BaseUrl() : hostRoot;
        AppSettings::I().Set(values);
        PlayerService::I().SetMasterEnvBridge(Bridge);
        BootResult result;
        // Zero seconds only sets Boot going. The wait below also ends on Failed, so a failing load
        // does not use up the whole time limit.
        Run(Boot(result), 0.0);
        RunUntil([&] { return result.Ready || result.Failed; }, seconds);
        return result;
    }
    // The order matters: the player services initialise on tables that DBModel's Init has set up,
    // and BeforeLoad gets a working database that the master load has not yet touched.
    Engine::Routine Boot(BootResult& result) {
        co_await DBModel::I().Init();
        if (!DBModel::I().IsInitialize()) {
            result.Failed = true;
            co_return;
        }
        PlayerService::I().Init();
        PlayerOptionService::I().Init();
        if (BeforeLoad)
            BeforeLoad();
        co_await DBModel::I().LoadMasterData([&] { result.VersionLoaded = true; },
                                             [&] { result.Failed = true; });
        result.Ready = true;
    }

    const Player::PlayerInfoDTO& Info() { return *DBModel::I().Player.PlayerInfo.Value(); }
    // What is stored, read back by a start that loads nothing.
    std::vector<std::vector<std::string>> Stored(const std::string& sql) {
        // Closes the app's connection and reads the file from outside, so the result is what was
        // really stored and not what the models hold in memory. The app's database stays closed
        // until the next Start.
        SQLiteHelper::I().Close();
        DataTest::RawDb raw(DbPath(), DataTest::PackagedDbKey());
        return raw.Query(sql);
    }

    // Runs once the player tables are up, just before the master load.
    std::function<void()> BeforeLoad;
    // The test shares ownership, so the bridge outlives the singleton reset in each start. Its
    // Reports therefore add up over all starts of a test.
    std::shared_ptr<DataTest::FakeMasterEnvBridge> Bridge = std::make_shared<DataTest::FakeMasterEnvBridge>();
    // Members are built in this order, and _host needs _work to exist already.
    fs::path _work;
    MasterTool::MasterPacker _packer;
    TestSupport::LoopbackHost _host;
};

TEST_F(MasterLoadScenario, FreshInstallDownloadsBothFilesAndRecordsTheStart) {
    auto boot = Start();
    ASSERT_TRUE(boot.Ready) << DBModel::I().MasterLoadError();
    EXPECT_TRUE(boot.VersionLoaded);
    EXPECT_TRUE(DBModel::I().IsCompleteReady());
    EXPECT_EQ(Info().MasterEnv, "prd");
    EXPECT_EQ(Info().GameVersion, 1);
    EXPECT_EQ(Info().OldAppVersion, "1.0.0");
    EXPECT_TRUE(Info().EnableReview);
    EXPECT_EQ(Info().FirstAppVersion, "1.0.0");
    EXPECT_TRUE(Info().IsShareMyData);
    EXPECT_EQ(ParameterService::I().GetInt("first_boot_coin"), 100);
    EXPECT_EQ(_host.RequestCount(kPrdVersion), 1);
    EXPECT_EQ(_host.RequestCount(kPrdGame), 1);
    // Every request carries a time stamp against caches.
    for (const auto& target : _host.Targets())
        EXPECT_NE(target.find("?t="), std::string::npos) << target;
    EXPECT_FALSE(VersionService::I().IsForceUpdateAppVersion());
    EXPECT_EQ(Stored("SELECT count(*) FROM stage_normal")[0][0], "30");
    // The order counts as well: the raw answer is reported first, then the environment, then the
    // first app version.
    EXPECT_EQ(Bridge->Reports, (std::vector<std::string>{"raw:prd", "ab:prd", "app:1.0.0"}));
}

TEST_F(MasterLoadScenario, ASecondStartWithNothingNewReadsTheStoredGameMaster) {
    ASSERT_TRUE(Start().Ready);
    auto boot = Start();
    ASSERT_TRUE(boot.Ready) << DBModel::I().MasterLoadError();
    // The version file is asked for on each start, hence two requests, while the game file stays
    // at one. The parameter below must therefore come from the stored tables.
    EXPECT_EQ(_host.RequestCount(kPrdVersion), 2);
    EXPECT_EQ(_host.RequestCount(kPrdGame), 1);
    EXPECT_EQ(ParameterService::I().GetInt("first_boot_coin"), 100);
    EXPECT_EQ(DBModel::I().Game.StageContent.Values().size(), 245u);
}

TEST_F(MasterLoadScenario, ANewerReleaseIsDownloadedAlthoughTheAppDidNotChange) {
    ASSERT_TRUE(Start().Ready);
    ReleaseGameMaster(2, 250);
    ASSERT_TRUE(Start().Ready) << DBModel::I().MasterLoadError();
    // One request from the first start and one for release 2, though the app version stayed at
    // 1.0.0.
    EXPECT_EQ(_host.RequestCount(kPrdGame), 2);
    EXPECT_EQ(Info().GameVersion, 2);
    EXPECT_EQ(ParameterService::I().GetInt("first_boot_coin"), 250);
    // The column is a float and is read back as text, so 250 appears as "250.0".
    EXPECT_EQ(Stored("SELECT number FROM parameter WHERE keyword='first_boot_coin'")[0][0], "250.0");
}

TEST_F(MasterLoadScenario, AnEnvironmentSwitchRefetchesFromThatEnvironment) {
    ASSERT_TRUE(Start().Ready);
    Bridge->Cloud = "testC";
    ASSERT_TRUE(Start().Ready) << DBModel::I().MasterLoadError();
    EXPECT_EQ(Info().MasterEnv, "testC");
    // The version number is 1 in both environments, so comparing numbers alone would not cause a
    // download; the change of environment has to.
    EXPECT_EQ(Info().GameVersion, 1);
    EXPECT_EQ(_host.RequestCount("trevan/master/testC/version.json.encrypted.zip"), 1);
    EXPECT_EQ(_host.RequestCount("trevan/master/testC/game.json.encrypted.zip"), 1);

    // An environment name outside the known list never reaches an address.
    Bridge->Cloud = "../../prd";
    ASSERT_TRUE(Start().Ready) << DBModel::I().MasterLoadError();
    // The unknown name falls back to prd. Coming from testC this is another switch, so the prd
    // game file goes from one request to two.
    EXPECT_EQ(Info().MasterEnv, "prd");
    EXPECT_EQ(_host.RequestCount(kPrdGame), 2);
    for (const auto& target : _host.Targets())
        EXPECT_EQ(target.find(".."), std::string::npos) << target;
}

TEST_F(MasterLoadScenario, AnOlderAppThanTheMinimumMustUpdate) {
    Edit("version/prd.json", [](ordered_json& d) {
        d["version_info"][0]["min_version_android"] = "2.0.0";
        d["released_master"].push_back(
            {{"id", 2}, {"app_version", "2.0.0"}, {"ios_master_version", 1}, {"android_master_version", 1}});
    });
    Publish();
    // The fixture remembers the version, so it survives the Restart inside Start.
    SetAppVersion("1.9.9");
    ASSERT_TRUE(Start().Ready);
    EXPECT_TRUE(VersionService::I().IsForceUpdateAppVersion());
    EXPECT_EQ(VersionService::I().ForceUpdateLink(), "market://details?id=com.kel.ballrope");
    SetAppVersion("2.0.0");
    ASSERT_TRUE(Start().Ready);
    // An app that equals the minimum need not update; only an older one must.
    EXPECT_FALSE(VersionService::I().IsForceUpdateAppVersion());
    // 1.9.9 is not listed, so its start took the last release's file; the update fetched it again.
    EXPECT_EQ(_host.RequestCount("trevan/master/prd/2.0.0_and_game.json.encrypted.zip"), 2);
}

// Takes a good start, publishes a release too large for the space left, and expects the old tables
// and the old version number to remain together. If the number moved on without the tables, later
// starts would take the old content for the new release.
TEST_F(MasterLoadScenario, AGameMasterStoreThatFailsPartWayKeepsTheStoredTablesAndTheOldVersion) {
    ASSERT_TRUE(Start().Ready);
    auto storedContent = Stored("SELECT count(*) FROM stage_content")[0][0];
    // A newer release whose first tables change and whose stage layouts grow far past the file's size.
    Edit("game/stage_content.json", [](ordered_json& d) {
        auto& rows = d["stage_content"];
        // New ids follow the existing ones: after 245 rows they run from 246 to 3245. The text in
        // col_1 alone adds 3000 x 120 = 360,000 characters, while 40 pages of 4096 bytes would
        // hold 163,840.
        const int first = static_cast<int>(rows.size()) + 1;
        for (int id = first; id < first + 3000; ++id)
            rows.push_back({{"id", id},
                            {"content_id", 999},
                            {"col_1", std::string(120, '0')},
                            {"col_2", "0"},
                            {"col_3", "0"},
                            {"col_4", "0"},
                            {"col_5", "0"},
                            {"col_6", "0"},
                            {"col_7", "0"},
                            {"col_8", "0"},
                            {"col_9", "0"},
                            {"col_10", "0"}});
    });
    ReleaseGameMaster(2, 250);
    // The disk fills while the game group is stored: room for a few more pages, enough for the version group
    // and the first game tables, not for the grown layouts.
    BeforeLoad = [this] {
        int pages = 0;
        {
            DataTest::RawDb raw(DbPath(), DataTest::PackagedDbKey());
            pages = std::stoi(raw.Query("PRAGMA page_count")[0][0]);
        }
        // This limit belongs to the connection and not to the file, so it has to be set through
        // the app's own SQLiteHelper; RawDb could only read the page count. It is gone once the
        // next start opens the database anew.
        SQLiteHelper::I().ExecuteWithTransaction("PRAGMA max_page_count = " + std::to_string(pages + 40) +
                                                 ";");
        // Nor is there room for the rebuilt file that a failed store falls back to.
        std::filesystem::create_directories(std::filesystem::path(DbPath().string() + ".rebuild") / "full");
    };
    auto boot = Start();
    EXPECT_TRUE(boot.Failed);
    // The version group still fitted, so the failure lies in storing the game group.
    EXPECT_TRUE(boot.VersionLoaded) << DBModel::I().MasterLoadError();
    EXPECT_NE(DBModel::I().MasterLoadError().find("could not be stored"), std::string::npos)
        << DBModel::I().MasterLoadError();
    // Both obstacles have to go before the last start: the hook that limits the pages, and the
    // folder standing where the rebuilt file would be written.
    BeforeLoad = nullptr;
    std::filesystem::remove_all(DbPath().string() + ".rebuild");
    EXPECT_EQ(Stored("SELECT game_version FROM player_info")[0][0], "1");
    EXPECT_EQ(Stored("SELECT number FROM parameter WHERE keyword='first_boot_coin'")[0][0], "100.0");
    EXPECT_EQ(Stored("SELECT count(*) FROM stage_content")[0][0], storedContent);
    // With room again the next start takes the release.
    ASSERT_TRUE(Start().Ready) << DBModel::I().MasterLoadError();
    EXPECT_EQ(Info().GameVersion, 2);
}

// Bad files: each fails the load through the failure path and keeps what the last good start stored.
struct BadFile {
    // One bad answer of the host. Body is a function because the list of cases is created before
    // any fixture exists; it runs inside the test, where it can use the fixture's Packed and
    // Scramble.
    const char* Name;
    bool VersionFile; // the version file is bad (else the game file of a newer release)
    std::function<std::string(MasterLoadScenario&)> Body;
    int Status = 200;
};

// GoogleTest finds this by its name and signature and prints the case name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const BadFile& file, std::ostream* out) {
    *out << file.Name;
}

class BadDownload : public MasterLoadScenario, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadDownload, FailsTheLoadAndKeepsWhatWasStored) {
    ASSERT_TRUE(Start().Ready);
    auto storedGame = Stored("SELECT keyword, number FROM parameter ORDER BY id");
    auto storedVersion = Stored("SELECT * FROM released_master");
    // Without a newer release the second start would not ask for the game file at all, and a bad
    // one would go unnoticed.
    ReleaseGameMaster(2, 250);
    const BadFile& bad = GetParam();
    _host.SetAnswer(bad.VersionFile ? kPrdVersion : kPrdGame, {bad.Status, bad.Body(*this), 0.0});

    auto boot = Start();
    EXPECT_TRUE(boot.Failed);
    EXPECT_FALSE(boot.Ready);
    // The version callback comes before the game file is loaded, so it has fired exactly when the
    // game file is the bad one.
    EXPECT_EQ(boot.VersionLoaded, !bad.VersionFile);
    EXPECT_FALSE(DBModel::I().IsCompleteLoadMasterData());
    EXPECT_FALSE(DBModel::I().MasterLoadError().empty());
    EXPECT_EQ(Stored("SELECT game_version FROM player_info")[0][0], "1");
    EXPECT_EQ(Stored("SELECT keyword, number FROM parameter ORDER BY id"), storedGame);
    // With a bad game file the version step has already succeeded and may have stored release 2,
    // so this table is compared only when the version file itself is bad.
    if (bad.VersionFile) {
        EXPECT_EQ(Stored("SELECT * FROM released_master"), storedVersion);
    }
    EXPECT_EQ(Stored("SELECT count(*) FROM stage_content")[0][0], "245");
}

// The smallest game document in packed form, altered by change. Each table is an array of column
// names, then types, then data rows, so index 2 is the first data row. Its coin value of 5 differs
// from the stored 100, so content stored by mistake would show up in the comparison.
std::string GameDoc(const std::function<void(ordered_json&)>& change) {
    ordered_json doc = {
        {"gameMaster",
         {{"parameter", {{"id", "keyword", "number"}, {"int", "string", "float"}, {1, "first_boot_coin", 5}}},
          {"word", {{"id", "keyword", "text"}, {"int", "string", "string"}, {1, "k", "v"}}}}}};
    change(doc);
    return doc.dump();
}
// The same layout for the version file, with the types row left empty. Its only release is app
// version 1.0.0 with master version 2.
std::string VersionDoc(const std::function<void(ordered_json&)>& change) {
    ordered_json doc = {
        {"gameMaster",
         {{"version_info", {{"id", "min_version_android"}, {}, {1, "1.0.0"}}},
          {"released_master", {{"id", "app_version", "android_master_version"}, {}, {1, "1.0.0", 2}}}}}};
    change(doc);
    return doc.dump();
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDownload,
    ::testing::Values(
        BadFile{"NotAZip", false, [](auto&) { return std::string("this is not an archive"); }},
        BadFile{"EmptyBody", false, [](auto&) { return std::string(); }},
        BadFile{"OversizedBody", false,
                [](auto&) { return std::string(Shared::API::MasterFileCodec::MaxBodyBytes + 1, 'x'); }},
        BadFile{"NotFound", false, [](auto&) { return std::string("missing"); }, 404},
        BadFile{"WrongScrambleByte", false,
                [](MasterLoadScenario& t) {
                    // XOR with a non-zero value always gives a byte other than the app's own,
                    // whatever the build default is.
                    auto b = Shared::API::MasterFileCodec::Encode(GameDoc([](auto&) {}), t.Scramble() ^ 0x21,
                                                                  "m.json");
                    return std::string(b.begin(), b.end());
                }},
        BadFile{"BadUtf8", false,
                [](auto&) {
                    // Zip is called directly and takes no scramble byte, so the archive itself is
                    // well formed and only the content of its entry is bad.
                    auto b = Shared::API::MasterFileCodec::Zip({{"m.json", "\xc3\x28\xa0\xa1"}});
                    return std::string(b.begin(), b.end());
                }},
        BadFile{"BadJson", false,
                [](MasterLoadScenario& t) { return t.Packed("{\"gameMaster\":{\"word\":["); }},
        BadFile{"EmptyDocument", false, [](MasterLoadScenario& t) { return t.Packed("{}"); }},
        BadFile{"NoGameMaster", false, [](MasterLoadScenario& t) { return t.Packed("{\"master\":{}}"); }},
        BadFile{"RowShorterThanHeader", false,
                [](MasterLoadScenario& t) {
                    // Removes the third cell, "v", from the only data row of word, leaving two
                    // values under three column names.
                    return t.Packed(GameDoc([](ordered_json& d) { d["gameMaster"]["word"][2].erase(2); }));
                }},
        BadFile{"WrongValueType", false,
                [](MasterLoadScenario& t) {
                    // This cell belongs to the number column, which the types row declares as
                    // float.
                    return t.Packed(
                        GameDoc([](ordered_json& d) { d["gameMaster"]["parameter"][2][2] = "fast"; }));
                }},
        BadFile{"EmptyReleasedMaster", true,
                [](MasterLoadScenario& t) {
                    // Removes the only data row, so the table is there but lists no release.
                    return t.Packed(
                        VersionDoc([](ordered_json& d) { d["gameMaster"]["released_master"].erase(2); }));
                }},
        BadFile{"EmptyVersionInfo", true,
                [](MasterLoadScenario& t) {
                    // Here the whole table is missing, not just its rows.
                    return t.Packed(
                        VersionDoc([](ordered_json& d) { d["gameMaster"].erase("version_info"); }));
                }},
        BadFile{"BadVersionFile", true, [](auto&) { return std::string("PK\x03\x04 broken"); }}),
    [](const ::testing::TestParamInfo<BadFile>& info) { return std::string(info.param.Name); });

// A released app version is part of the game file's address: a hostile one would walk out of the host's
// folder (with a file host, to any local file; "?" cuts off the rest of the name). Each fails the load before
// any game file is asked for, on the recording host and on a file host beside a decoy that would load.
TEST_F(MasterLoadScenario, AReleasedAppVersionThatIsNoVersionFailsTheLoad) {
    // The decoy is a copy of the real game file, so a start that strayed to it would load and the
    // checks below would fail.
    fs::copy_file(_work / "host" / kPrdGame, _work / "decoy.zip");
    auto fileVersion = _work / "host" / kPrdVersion;
    // From host/trevan/master/prd, four steps up pass master, trevan and host and end in the work
    // folder, where decoy.zip lies. The second name first goes down into 1.0.0 and so needs five.
    // The others try a cut-off name, an extra folder, stray dots, an empty name, a leading space
    // and an escaped slash.
    for (const char* hostile : {"../../../../decoy.zip?", "1.0.0/../../../../../decoy.zip?", "1.0.0?",
                                "1.0.0/x", "..", "1..0", "", " 1.0.0", "1.0.0%2f"}) {
        SCOPED_TRACE(hostile);
        // The only release, so the installed 1.0.0 would take it as the newest.
        std::string body =
            Packed(VersionDoc([&](ordered_json& d) { d["gameMaster"]["released_master"][2][1] = hostile; }));
        _host.SetAnswer(kPrdVersion, {200, body, 0.0});
        auto before = _host.Targets().size();
        auto boot = Start();
        EXPECT_TRUE(boot.Failed);
        EXPECT_FALSE(boot.VersionLoaded);
        EXPECT_NE(DBModel::I().MasterLoadError().find("app_version"), std::string::npos)
            << DBModel::I().MasterLoadError();
        auto targets = _host.Targets();
        // Exactly one request was added, and the prefix check below shows that it was for the
        // version file.
        ASSERT_EQ(targets.size(), before + 1);
        EXPECT_EQ(targets.back().rfind(std::string("/") + kPrdVersion + "?", 0), 0u) << targets.back();

        // A file host reads straight from the folder, where the answer set on the loopback server
        // has no effect, so the bad version file is written there too.
        std::ofstream(fileVersion, std::ios::binary | std::ios::trunc) << body;
        boot = Start(20.0, "file://" + (_work / "host").string() + "/");
        EXPECT_TRUE(boot.Failed);
        EXPECT_FALSE(DBModel::I().IsCompleteLoadMasterData());
        // The decoy would have brought in the stage_content rows.
        EXPECT_EQ(DBModel::I().Game.StageContent.Values().size(), 0u);
    }
    EXPECT_EQ(_host.RequestCount(kPrdGame), 0);
}

TEST_F(MasterLoadScenario, ASlowHostTimesOutAfterThirtySeconds) {
    ASSERT_TRUE(Start().Ready);
    ReleaseGameMaster(2, 250);
    // The 40 second delay lies beyond the load's own limit, and the 45 seconds given to Start lie
    // beyond both. Failed can therefore only come from the load giving up, since a Start that runs
    // out of time leaves it false.
    _host.SetAnswer(kPrdGame, {200, std::nullopt, 40.0});
    auto started = std::chrono::steady_clock::now();
    auto boot = Start(45.0);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_TRUE(boot.Failed);
    // The measured time covers the whole start and not just the download, so the upper bound
    // leaves room above thirty seconds yet stays below the host's 40.
    EXPECT_GE(waited, 29.0);
    EXPECT_LT(waited, 38.0);
    EXPECT_EQ(Stored("SELECT game_version FROM player_info")[0][0], "1");
    EXPECT_EQ(Stored("SELECT number FROM parameter WHERE keyword='first_boot_coin'")[0][0], "100.0");
}

} // namespace
