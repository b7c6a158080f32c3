// The player, option and version services over their rows.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/settings/AppSettings.h"
#include "data/model/DBModel.h"
#include "data/service/PlayerOptionService.h"
#include "data/service/PlayerService.h"
#include "data/service/VersionService.h"
#include "tests/data/support/DataFixture.h"
#include "tests/data/support/FakeMasterEnvBridge.h"

using namespace Shared::Database;

namespace {

// Every test starts with an initialized database. Tests that check what was saved go through
// Reload, since a value read straight from the model may exist in memory only.
class PlayerServiceTest : public DataTest::DataFixture {
protected:
    PlayerServiceTest() { InitDatabase(); }
    // The row is looked up on every call, so no reference from before a Reload is used after it.
    Player::PlayerInfoDTO& Info() { return *DBModel::I().Player.PlayerInfo.Value(); }
    void Reload() {
        Restart();
        InitDatabase();
    }
};

TEST_F(PlayerServiceTest, AFreshInstallGetsProductionAndSharingOnce) {
    PlayerService::I().Init();
    EXPECT_EQ(Info().MasterEnv, "prd");
    EXPECT_TRUE(PlayerService::I().IsShareMyData());
    // Nothing else saves before the Reload, so the setter itself has to write the choice to the
    // file.
    PlayerService::I().SetShareMyData(false);
    Reload();
    // The second Init finds an existing player and may not set sharing back to true.
    PlayerService::I().Init();
    EXPECT_FALSE(PlayerService::I().IsShareMyData());
}

TEST_F(PlayerServiceTest, DisplayEnvironmentAndFirstBootTime) {
    auto& p = PlayerService::I();
    // The production name is shown as nothing, a test environment as its letter in lower case
    // (testA as a), and stg and dev as they are.
    for (auto [env, shown] : std::vector<std::pair<std::string, std::string>>{
             {"prd", ""}, {"testA", "a"}, {"testB", "b"}, {"stg", "stg"}, {"dev", "dev"}}) {
        Info().MasterEnv = env;
        EXPECT_EQ(p.GetDisplayMasterEnv(), shown) << env;
    }
    p.SaveFirstBootTime();
    auto first = p.FirstBootTime();
    EXPECT_GT(first, 0);
    Info().FirstBootTime = first; // a later call keeps it
    // A time is already recorded, so this call has to leave it alone.
    p.SaveFirstBootTime();
    EXPECT_EQ(p.FirstBootTime(), first);
}

TEST_F(PlayerServiceTest, TheEnvironmentComesFromRemoteConfigurationAndIsChecked) {
    auto bridge = std::make_shared<DataTest::FakeMasterEnvBridge>();
    PlayerService::I().SetMasterEnvBridge(bridge);
    struct Case {
        std::string Cloud, ProductAnalytics, Expected;
    };
    // A known Cloud name wins: testC with testB gives testC. The name prdCtrl hands the choice to
    // ProductAnalytics, so prdCtrl with testB gives testB. A name outside the known set falls back
    // to prd, and the match is exact, so testc is not testC. This matters because the name becomes
    // part of a download address.
    for (const auto& c : std::vector<Case>{{"prd", "prd", "prd"},
                                           {"prdCtrl", "testB", "testB"},
                                           {"testC", "testB", "testC"},
                                           {"stg", "prd", "stg"},
                                           {"testc", "prd", "prd"},
                                           {"../../etc", "prd", "prd"},
                                           {"prd", "http://evil/", "prd"},
                                           {"", "prd", "prd"}}) {
        bridge->Cloud = c.Cloud;
        bridge->ProductAnalytics = c.ProductAnalytics;
        EXPECT_EQ(PlayerService::I().GetABTestMasterEnv(), c.Expected)
            << c.Cloud << " / " << c.ProductAnalytics;
    }
    // The loop above has filled the reports, so they are emptied to see those of a single call.
    bridge->Reports.clear();
    bridge->Cloud = "prdCtrl";
    bridge->ProductAnalytics = "prd";
    PlayerService::I().GetABTestMasterEnv();
    // The Cloud value is reported as it came, before the choice is made, and the chosen
    // environment follows.
    EXPECT_EQ(bridge->Reports, (std::vector<std::string>{"raw:prdCtrl", "ab:prd"}));
}

TEST_F(PlayerServiceTest, AChangedEnvironmentResetsTheGameVersion) {
    auto bridge = std::make_shared<DataTest::FakeMasterEnvBridge>();
    PlayerService::I().SetMasterEnvBridge(bridge);
    PlayerService::I().Init();
    PlayerService::I().SetGameVersion(4);
    // The environment is still prd, so the game version 4 set above must stay.
    EXPECT_EQ(PlayerService::I().SetMasterEnv(), "prd");
    EXPECT_EQ(Info().GameVersion, 4);
    bridge->Cloud = "testC";
    EXPECT_EQ(PlayerService::I().SetMasterEnv(), "testC");
    // Reading from the file again shows that SetMasterEnv saved the new name and the reset version
    // itself.
    Reload();
    EXPECT_EQ(Info().GameVersion, 0);
    EXPECT_EQ(Info().MasterEnv, "testC");
}

TEST_F(PlayerServiceTest, OptionsAreAppliedOnceAndSwitchesSave) {
    std::vector<std::string> audio;
    auto& o = PlayerOptionService::I();
    // The hooks are, in order, effect volume, music volume, pause and resume. Each only notes its
    // name, which makes the calls and their order visible.
    o.SetAudioHooks({[&](float) { audio.push_back("se"); }, [&](float) { audio.push_back("bgm"); },
                     [&] { audio.push_back("pause"); }, [&] { audio.push_back("resume"); }});
    o.Init();
    EXPECT_TRUE(o.Sound());
    EXPECT_TRUE(o.Vibe());
    EXPECT_FALSE(o.Noti());
    EXPECT_FLOAT_EQ(o.SeVolume(), 1.0f);
    // The first switch turns the sound off and the second turns it on again, which must give one
    // pause and then one resume.
    o.SwitchEnableSound();
    o.SwitchEnableSound();
    EXPECT_TRUE(o.Sound());
    // The whole list is compared, so Init may not have called a hook either.
    EXPECT_EQ(audio, (std::vector<std::string>{"pause", "resume"}));
    // Leaves the sound off, the opposite of the first-start value, so that a second Init that
    // applied the defaults again would show.
    o.SwitchEnableSound();
    Reload();
    PlayerOptionService::I().Init(); // a second start keeps the player's choice
    EXPECT_FALSE(PlayerOptionService::I().Sound());
    EXPECT_TRUE(PlayerOptionService::I().Vibe());
}

TEST_F(PlayerServiceTest, VersionQuestions) {
    std::string error;
    ASSERT_TRUE(DBModel::I().Version.CacheFromJson(nlohmann::json::parse(R"({
        "version_info": [["id","min_version_android","force_update_link_android"], [], [1,"2.0.0","store://app"]],
        "released_master": [["id","app_version","android_master_version"], [], [1,"1.0.0",3], [2,"1.5.0",4]]})"),
                                                   error));
    auto& v = VersionService::I();
    // The parts are compared as numbers. As text, 10.0.0 would sort before the minimum 2.0.0 and
    // force an update. A version equal to the minimum is new enough.
    for (auto [app, force] : std::vector<std::pair<std::string, bool>>{
             {"1.9.9", true}, {"2.0.0", false}, {"10.0.0", false}, {"1.10.0", true}}) {
        SetAppVersion(app);
        EXPECT_EQ(v.IsForceUpdateAppVersion(), force) << app;
    }
    SetAppVersion("1.0.0");
    // The row whose app_version equals the installed version gives the number, here its
    // android_master_version of 3.
    EXPECT_EQ(v.GetGameMasterVersion(), 3);
    SetAppVersion("9.9.9"); // not listed: the last row
    EXPECT_EQ(v.GetReleasedMasterEntity()->AppVersion, "1.5.0");
    auto settings = AppSettings::BuildDefaults();
    // The root ends in a slash, and the addresses below must not contain a second one there.
    settings.MasterHostRoot = "https://host.example/";
    AppSettings::I().Set(settings);
    auto& db = DBModel::I();
    // The version file has the same name for every app version. For stg the game file is prefixed
    // with the app_version of the released row, which is 1.5.0 because 9.9.9 is not listed. For
    // testB it has no such prefix.
    EXPECT_EQ(db.GetMasterDownloadUrl("prd", MasterType::Version),
              "https://host.example/trevan/master/prd/version.json.encrypted.zip");
    EXPECT_EQ(db.GetMasterDownloadUrl("stg", MasterType::Game),
              "https://host.example/trevan/master/stg/1.5.0_and_game.json.encrypted.zip");
    EXPECT_EQ(db.GetMasterDownloadUrl("testB", MasterType::Game),
              "https://host.example/trevan/master/testB/game.json.encrypted.zip");
    // Texts of another form never become an address, whatever let them into the caches.
    EXPECT_EQ(db.GetMasterDownloadUrl("../prd", MasterType::Version), "");
    // Written straight into the cached row, past the reader, so the check has to happen when the
    // address is built. The last row is the one that 9.9.9 falls back to.
    DBModel::I().Version.ReleasedMaster.Values().back()->AppVersion = "1.5.0/../../{2}";
    EXPECT_EQ(db.GetMasterDownloadUrl("stg", MasterType::Game), "");
    DBModel::I().Version.ReleasedMaster.Values().back()->AppVersion = "1.5.0";
    // The player row does not hold 9.9.9 yet. RefreshAppVersion records it, which ends the
    // "version up" state and also turns EnableReview on.
    EXPECT_TRUE(v.IsAppVersionUp());
    v.RefreshAppVersion();
    EXPECT_FALSE(v.IsAppVersionUp());
    EXPECT_TRUE(Info().EnableReview);
    for (const char* none : {"null", ""}) {
        DBModel::I().Version.VersionInfo.Values()[0]->MinVersionAndroid = none;
        EXPECT_FALSE(v.IsForceUpdateAppVersion()) << none;
    }
}

TEST_F(PlayerServiceTest, AMinimumVersionThatDoesNotParseForcesNoUpdate) {
    std::string error;
    ASSERT_TRUE(DBModel::I().Version.CacheFromJson(nlohmann::json::parse(R"({
        "version_info": [["id","min_version_android","force_update_link_android"], [], [1,"1.0.0","store://app"]],
        "released_master": [["id","app_version","android_master_version"], [], [1,"1.0.0",3]]})"),
                                                   error))
        << error;
    struct Case {
        const char* Minimum;
        const char* App;
        bool Force;
    };
    // Refused minimums such as v2.0.0 against 1.0.0 would force an update if they were read
    // loosely, so false shows that the text was refused as a whole. 99999999999 does not fit in 32
    // bits. In the second case 1.0 reads as 1.0.0, which is above 0.9.9.
    const Case cases[] = {
        {"1.0.1", "1.0.0", true},   {"1.0", "0.9.9", true},     // a missing patch reads as 0
        {"1.0.0", "1.0.0", false},  {"1.0.0 ", "0.0.1", false}, // trailing blank
        {" 1.0.0", "0.0.1", false}, {"1.0.0\n", "0.0.1", false}, {"v2.0.0", "1.0.0", false},
        {"2.0.x", "1.0.0", false},  {"2..0", "1.0.0", false},    {"2.0.99999999999", "1.0.0", false},
        {"-2.0.0", "1.0.0", false}, {"2.0.0", "dev", false}, // an installed version we cannot read is not
                                                             // sent away either
    };
    auto& v = VersionService::I();
    for (const auto& c : cases) {
        // The cached row is changed in place, and the service has to read it afresh on each call.
        DBModel::I().Version.VersionInfo.Values()[0]->MinVersionAndroid = c.Minimum;
        SetAppVersion(c.App);
        EXPECT_EQ(v.IsForceUpdateAppVersion(), c.Force) << "minimum \"" << c.Minimum << "\", app " << c.App;
    }
}

} // namespace
