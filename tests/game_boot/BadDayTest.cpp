// A player's bad day on real files: the disk fills up or the data folder turns read-only during play, the
// process dies at any save of the first start, a page of the file goes bad. Nothing the player had is lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sqlcipher/sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/popup/CommonPopup.h"
#include "data/dao/SaveMonitor.h"
#include "data/model/DBModel.h"
#include "data/service/PlayerService.h"
#include "data/sqlite/SQLiteHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/boot/KelGameManager.h"
#include "game/boot/LoadingSceneModel.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/wallet/WalletService.h"
#include "tests/data/support/DataFixture.h"
#include "tests/game_boot/BootFixture.h"
#include "tests/support/Immutable.h"

using Shared::Database::DBModel;
using Shared::Database::SaveMonitor;
using Shared::Database::SQLiteHelper;
namespace fs = std::filesystem;

namespace {

constexpr int kFirstBootCoin = 100; // "first_boot_coin" of the sample master data

class BadDay : public BootTest::BootFixture {
protected:
    ~BadDay() override {
        SetImmutable(_dataDir, false);
        Shutdown();
        if (_mounted)
            ::umount2(_dataDir.c_str(), MNT_DETACH);
        Engine::Log::Reset();
    }

    // Errors written to the log during the run (the game switches the rest of the log off).
    void CaptureLog() {
        Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view m) {
            if (level == Engine::LogLevel::Error)
                _errors.emplace_back(m);
        });
    }
    bool Logged(const std::string& part) const {
        for (const auto& e : _errors)
            if (e.find(part) != std::string::npos)
                return true;
        return false;
    }

    // A small file system of its own under the data folder, so it can be filled.
    bool MountSmallDisk() {
        _mounted = ::mount("tmpfs", _dataDir.c_str(), "tmpfs", 0, "size=8m") == 0;
        return _mounted;
    }
    // Writes a filler file until the disk is full.
    void FillDisk() {
        std::ofstream out(_dataDir / "filler.bin", std::ios::binary);
        std::string block(64 * 1024, 'x');
        while (out.write(block.data(), static_cast<std::streamsize>(block.size())) && out.flush()) {
        }
        out.close();
        // Whatever the stream buffered before the failure must not be left for later writes.
        int fd = ::open((_dataDir / "filler.bin").c_str(), O_WRONLY | O_APPEND);
        std::string byte(1, 'x');
        while (fd >= 0 && ::write(fd, byte.data(), 1) == 1) {
        }
        if (fd >= 0)
            ::close(fd);
    }
    void FreeDisk() { fs::remove(_dataDir / "filler.bin"); }

    static bool SetImmutable(const std::filesystem::path& path, bool on) {
        return TestSupport::SetImmutable(path, on);
    }

    // The shown popups that carry the save-failure text.
    int SaveFailurePopups() {
        int n = 0;
        for (auto* popup : H().Scenes().FindObjectsOfType<CommonPopup>())
            if (popup->GetGameObject().ActiveInHierarchy() && popup->_description.Get() &&
                popup->_description.Get()->GetText() == KelGameManager::SaveFailureText)
                ++n;
        return n;
    }

    // One column of the first row, read by a separate process from the file as it is on the disk.
    int QueryInNewProcess(const std::string& sql, std::string& value) {
        std::string command = "sqlcipher -batch -noheader -cmd \"PRAGMA key='" + DataTest::PackagedDbKey() +
                              "';\" '" + (_dataDir / "tmp.png").string() + "' \"" + sql + "\"";
        int rc = DataTest::RunCommand(command, value);
        // The key pragma may answer "ok" on a line of its own; the value is the last line.
        while (!value.empty() && value.back() == '\n')
            value.pop_back();
        auto nl = value.rfind('\n');
        if (nl != std::string::npos)
            value = value.substr(nl + 1);
        return rc;
    }
    std::string ReadInNewProcess(const std::string& sql) {
        std::string value;
        EXPECT_EQ(QueryInNewProcess(sql, value), 0) << value;
        return value;
    }
    std::string StoredCoin() { return ReadInNewProcess("SELECT coin FROM player_wallet;"); }
    std::string StoredStage() { return ReadInNewProcess("SELECT total_count FROM player_normal_stage;"); }

    // Plays a little: five coins and a cleared stage, each saved at once as the game does.
    void Play() {
        WalletService::I().AddCoin(5);
        NormalStageService::I().AddTotalCount();
    }

    bool _mounted = false;
    std::vector<std::string> _errors;
};

TEST_F(BadDay, AFullDiskTellsThePlayerOnceAndLosesNothingOnceSpaceIsBack) {
    if (!MountSmallDisk())
        GTEST_SKIP() << "no small disk can be mounted here: " << std::strerror(errno);
    Boot([this] { CaptureLog(); });
    ASSERT_TRUE(BootFinished()) << PanelText();
    ASSERT_EQ(WalletService::I().Coin.Value(), kFirstBootCoin);
    const int stage = NormalStageService::I().TotalCount();

    FillDisk();
    Play();
    Play();
    H().RunFrames(2);
    // The screen keeps what the player got; the file does not have it yet, and the player was told once.
    EXPECT_EQ(WalletService::I().Coin.Value(), kFirstBootCoin + 10);
    EXPECT_EQ(SaveFailurePopups(), 1);
    EXPECT_TRUE(SaveMonitor::I().IsFailing());
    EXPECT_TRUE(Logged("Progress could not be saved")) << "no failure logged";
    EXPECT_TRUE(Logged("full")) << SaveMonitor::I().LastFailure();
    EXPECT_EQ(StoredCoin(), std::to_string(kFirstBootCoin));

    // Space back: the app going to the background writes what was kept.
    FreeDisk();
    H().Runtime().SetPaused(true);
    EXPECT_FALSE(SaveMonitor::I().IsFailing());
    EXPECT_EQ(StoredCoin(), std::to_string(kFirstBootCoin + 10));
    EXPECT_EQ(StoredStage(), std::to_string(stage + 2));

    Boot();
    ASSERT_TRUE(BootFinished()) << PanelText();
    EXPECT_EQ(WalletService::I().Coin.Value(), kFirstBootCoin + 10);
    EXPECT_EQ(NormalStageService::I().TotalCount(), stage + 2);
}

TEST_F(BadDay, AReadOnlyFolderKeepsTheRowsForTheNextSave) {
    Boot([this] { CaptureLog(); });
    ASSERT_TRUE(BootFinished()) << PanelText();
    const int stage = NormalStageService::I().TotalCount();
    if (!SetImmutable(_dataDir, true))
        GTEST_SKIP() << "the folder cannot be made read-only here: " << std::strerror(errno);

    Play();
    H().RunFrames(2);
    EXPECT_EQ(SaveFailurePopups(), 1);
    EXPECT_TRUE(SaveMonitor::I().IsFailing());
    EXPECT_EQ(StoredCoin(), std::to_string(kFirstBootCoin));

    // Writable again: the next save of any table carries the kept rows along.
    ASSERT_TRUE(SetImmutable(_dataDir, false));
    PlayerService::I().SaveGameStartTime();
    EXPECT_FALSE(SaveMonitor::I().IsFailing());
    EXPECT_EQ(StoredCoin(), std::to_string(kFirstBootCoin + 5));
    EXPECT_EQ(StoredStage(), std::to_string(stage + 1));

    // A later failure in the same run is logged but not shown again.
    ASSERT_TRUE(SetImmutable(_dataDir, true));
    Play();
    H().RunFrames(2);
    EXPECT_TRUE(SaveMonitor::I().IsFailing());
    EXPECT_LE(SaveFailurePopups(), 1);
    ASSERT_TRUE(SetImmutable(_dataDir, false));
    H().Runtime().SetPaused(true);
    EXPECT_EQ(StoredCoin(), std::to_string(kFirstBootCoin + 10));
}

// Copies the file (and its journal, as a kill leaves it) just before each commit of a first start, so each
// copy is what the disk holds when the process dies right after the commit before.
struct KillPoints {
    fs::path Data, Shots;
    int Commits = 0;
    static int OnCommit(void* self) {
        auto& k = *static_cast<KillPoints*>(self);
        auto shot = k.Shots / std::to_string(k.Commits++);
        fs::create_directories(shot);
        for (const char* name : {"tmp.png", "tmp.png-journal", "Data.bytes"})
            if (fs::exists(k.Data / name))
                fs::copy_file(k.Data / name, shot / name);
        return 0;
    }
};

TEST_F(BadDay, AKillAtAnySaveOfTheFirstStartGrantsTheFirstBootCoinsExactlyOnce) {
    KillPoints kill{_dataDir, _work / "shots"};
    Boot([&] {
        // The connection is opened here so that every commit of the start is seen.
        fs::copy_file(_assetsDir / "Data" / "Data.bytes", _dataDir / "Data.bytes",
                      fs::copy_options::overwrite_existing);
        ASSERT_EQ(SQLiteHelper::I().Open(), SQLiteHelper::Define::Ok);
        sqlite3_commit_hook(SQLiteHelper::I().DatabasePtr(), &KillPoints::OnCommit, &kill);
    });
    ASSERT_TRUE(BootFinished()) << PanelText();
    ASSERT_EQ(WalletService::I().Coin.Value(), kFirstBootCoin);
    ASSERT_GT(kill.Commits, 2);
    sqlite3_commit_hook(SQLiteHelper::I().DatabasePtr(), nullptr, nullptr);

    for (int k = 0; k < kill.Commits; ++k) {
        SCOPED_TRACE("killed after commit " + std::to_string(k));
        Shutdown();
        fs::remove_all(_dataDir);
        fs::copy(kill.Shots / std::to_string(k), _dataDir);
        Boot();
        ASSERT_TRUE(BootFinished()) << PanelText();
        EXPECT_EQ(WalletService::I().Coin.Value(), kFirstBootCoin);
        EXPECT_NE(PlayerService::I().FirstBootTime(), 0);
    }
}

// A flipped byte in a page of a master table: the next start rebuilds the file around the player's tables.
struct DamageCase {
    const char* Name;
    const char* Table;     // whose root page is damaged, or
    std::streamoff Offset; // a fixed place in a fresh file (when Table is null)
};

TEST_F(BadDay, ADamagedMasterPageIsRebuiltAroundThePlayersTables) {
    const DamageCase cases[] = {
        {"game master read back", "parameter", 0},
        {"version master stored again", "released_master", 0},
        {"the byte at 60000 of a fresh file", nullptr, 60000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Shutdown();
        fs::remove_all(_dataDir);
        fs::create_directories(_dataDir);
        Boot();
        ASSERT_TRUE(BootFinished()) << PanelText();
        WalletService::I().AddCoin(23);
        NormalStageService::I().SetTotalCount(7);
        Shutdown();

        // The page to damage, and the table it belongs to (tables of a fresh file take their pages in
        // creation order, so a page belongs to the table with the nearest root page at or below it).
        std::streamoff offset = c.Offset;
        std::string table;
        {
            DataTest::RawDb raw(_dataDir / "tmp.png", DataTest::PackagedDbKey());
            auto size = raw.Query("PRAGMA page_size;");
            ASSERT_EQ(size.size(), 1u);
            const std::streamoff pageSize = std::stoi(size[0][0]);
            for (const auto& r : raw.Query("SELECT name, rootpage FROM sqlite_master ORDER BY rootpage;")) {
                const std::streamoff root = std::stoi(r[1]);
                if (c.Table && r[0] == c.Table)
                    offset = (root - 1) * pageSize + pageSize / 2;
                if (!c.Table && root <= offset / pageSize + 1)
                    table = r[0];
            }
            if (c.Table)
                table = c.Table;
        }
        ASSERT_FALSE(table.empty());
        ASSERT_NE(table.rfind("player_", 0), 0u) << "the damage must hit a master table, not " << table;
        {
            std::fstream f(_dataDir / "tmp.png", std::ios::in | std::ios::out | std::ios::binary);
            f.seekg(offset);
            char b = 0;
            f.read(&b, 1);
            b = static_cast<char>(b ^ 0x5a);
            f.seekp(offset);
            f.write(&b, 1);
        }
        std::string answer;
        ASSERT_NE(QueryInNewProcess("SELECT count(*) FROM " + table + ";", answer), 0)
            << table << " is not damaged: " << answer;

        Boot([this] { CaptureLog(); });
        ASSERT_TRUE(BootFinished()) << PanelText();
        EXPECT_TRUE(DBModel::I().WasRebuilt());
        EXPECT_TRUE(Logged("rebuilt")) << "the recovery is not logged";
        EXPECT_EQ(WalletService::I().Coin.Value(), kFirstBootCoin + 23);
        EXPECT_EQ(NormalStageService::I().TotalCount(), 7);
        EXPECT_FALSE(DBModel::I().Game.Parameter.Values().empty());

        // The new file is sound and the next start uses it as it is.
        EXPECT_EQ(ReadInNewProcess("PRAGMA integrity_check;"), "ok");
        Boot();
        ASSERT_TRUE(BootFinished()) << PanelText();
        EXPECT_FALSE(DBModel::I().WasRebuilt());
        EXPECT_EQ(WalletService::I().Coin.Value(), kFirstBootCoin + 23);
        EXPECT_EQ(StoredStage(), "7");
    }
}

// A first-boot grant from hostile master data never leaves the purse negative or past its limit.
TEST_F(BadDay, AFirstBootCoinOutOfRangeIsRefusedOrCut) {
    struct Case {
        const char* Name;
        double Number;
        int Coins;
    };
    const Case cases[] = {
        {"negative", -50, 0},
        {"beyond any purse", 3e9, 0},
        {"the largest a master number holds", 2147483520.0, 2147483520},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EditSource("game/parameter.json", [&](nlohmann::ordered_json& d) {
            for (auto& row : d["parameter"])
                if (row["keyword"] == "first_boot_coin")
                    row["number"] = c.Number;
        });
        Publish();
        Shutdown();
        fs::remove_all(_dataDir);
        fs::create_directories(_dataDir);
        Boot();
        ASSERT_TRUE(BootFinished()) << PanelText();
        EXPECT_EQ(WalletService::I().Coin.Value(), c.Coins);
        EXPECT_NE(PlayerService::I().FirstBootTime(), 0);
        EXPECT_EQ(StoredCoin(), std::to_string(c.Coins));
    }
    // With coins already held, the grant is cut to what still fits.
    EXPECT_EQ(ProjectName::Loading::LoadingSceneModel::FirstBootCoins(), 2147483647 - 2147483520);
}

} // namespace
