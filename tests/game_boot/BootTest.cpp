// Whole starts of the game: the boot sequence from the splash screen to the first scene's context.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "app/popup/PopupManager.h"
#include "app/scene/HomeSceneContext.h"
#include "app/scene/InGameSceneContext.h"
#include "app/scene/SceneRouter.h"
#include "app/time/ClockSource.h"
#include "app/time/KelTimeUtil.h"
#include "app/ui/ErrorPanel.h"
#include "data/model/DBModel.h"
#include "data/service/PlayerOptionService.h"
#include "data/service/PlayerService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/boot/KelGameManager.h"
#include "game/boot/LoadingGaugeView.h"
#include "game/boot/LoadingSceneVM.h"
#include "game/boot/LoadingSceneView.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/wallet/WalletService.h"
#include "sdk/Services.h"
#include "sdk/analytics/SimulatedProductAnalytics.h"
#include "sdk/cloud/SimulatedCloudServices.h"
#include "sdk/notifications/SimulatedLocalNotifications.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "sdk/store/SimulatedStore.h"
#include "shop_services/analytics/AnalyticsService.h"
#include "shop_services/consent/GDPRConfigPopup.h"
#include "tests/game_boot/BootFixture.h"

using namespace ProjectName;
using Shared::Database::DBModel;

namespace {

class GameBoot : public BootTest::BootFixture {
protected:
    Loading::LoadingGaugeView* Gauge() {
        return H().Scenes().FindFirstObjectOfType<Loading::LoadingGaugeView>();
    }
    // Needs the boot scene: Gauge() is null once the game has routed on, so callers check for that
    // first. MasterInfo has the same condition.
    float Fill() { return Gauge()->_gauge.Get()->FillAmount(); }
    std::string MasterInfo() {
        return H().Scenes().FindFirstObjectOfType<Loading::LoadingSceneView>()->_masterInfo.Get()->GetText();
    }
    Sdk::SimulatedLocalNotifications& Notifications() {
        return Sdk::Services::Simulated<Sdk::SimulatedLocalNotifications>();
    }
    // The cloud configuration answers late, so the boot waits in the master stage for a while.
    static void SlowCloud() {
        Sdk::Services::Simulated<Sdk::SimulatedCloudServices>().Controls().FetchDelay = 6.0;
    }
    // Null as long as the boot has not chosen a next scene.
    std::shared_ptr<ISceneContext> Routed() { return SceneRouter::Holder().Get(); }
};

TEST_F(GameBoot, TheGaugeRisesInNineStepsThenFillsWhenTheBootEnds) {
    // Nine steps of at most 0.5 s take at most 4.5 s, less than the 6 s of the slow cloud answer,
    // so the gauge can finish its steps before the boot ends.
    Launch(SlowCloud);
    float last = 0.0f;
    bool rising = true;
    ASSERT_TRUE(RunUntil([&] {
        // BootFinished comes first, so the gauge is not touched once the boot has routed on.
        // Returning here also keeps the full gauge out of `last`, which then holds the value after
        // nine steps of 0.1, that is 0.9.
        if (BootFinished() || Gauge()->IsCompleted())
            return true;
        // Once false it stays false, so a single fall on any frame is remembered. The small margin
        // absorbs float rounding.
        rising = rising && Fill() >= last - 1e-6f;
        last = Fill();
        return false;
    }));
    EXPECT_TRUE(rising);
    EXPECT_NEAR(last, 0.9f, 1e-5);
    const auto& steps = Gauge()->StepDurations();
    ASSERT_EQ(steps.size(), 9u);
    for (float s : steps) {
        EXPECT_GE(s, 0.3f);
        EXPECT_LE(s, 0.5f);
    }
    // Read on the boot scene's last frame: the scene it routes to replaces it at that frame's end.
    float fill = 0.0f;
    std::string info;
    // The condition is used as a recorder: it overwrites both values on each frame and ends when
    // the gauge has gone, which leaves the values of the last frame that had one.
    ASSERT_TRUE(RunUntil([&] {
        if (!Gauge())
            return true;
        fill = Fill();
        info = MasterInfo();
        return false;
    }));
    EXPECT_FLOAT_EQ(fill, 1.0f);
    EXPECT_EQ(info, "_1");
}

TEST_F(GameBoot, AFirstStartGoesStraightIntoPlayWithTheFirstBootCoinsOnce) {
    Boot();
    ASSERT_TRUE(BootFinished()) << PanelText();
    // The cast gives null for any other kind of context, so the check below has to stop the test
    // before the fields are read.
    auto stage = std::dynamic_pointer_cast<InGame::InGameSceneContext>(Routed());
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->StageType, InGame::StageType::Normal);
    EXPECT_EQ(stage->StageTotalCount, 1);
    EXPECT_EQ(WalletService::I().Coin.Value(), 100);
    EXPECT_NE(PlayerService::I().FirstBootTime(), 0);
    EXPECT_TRUE(KelGameManager::I()->IsInitialized);

    // The second start uses the same data folder. The balance stays at 100 and does not become
    // 200, so the coins are tied to the first start and not to every start.
    Boot();
    ASSERT_TRUE(BootFinished());
    EXPECT_EQ(WalletService::I().Coin.Value(), 100);
}

TEST_F(GameBoot, APlayerPastTheDirectStageGoesHomeByTheHomeSwitch) {
    Boot();
    // The service exists only after a boot, hence the first one. The new count is kept in the data
    // folder and read by the next start, where 3 is enough to go home, while the fresh player of
    // the test above went into play.
    NormalStageService::I().SetTotalCount(3); // "boot_direct_ingame_stage_level" is 3
    Boot();
    auto home = std::dynamic_pointer_cast<Home::HomeSceneContext>(Routed());
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->IsClearStage);

    EditSource("game/parameter.json", [](nlohmann::ordered_json& d) {
        auto& rows = d["parameter"];
        // Erasing makes the iterator invalid, so the loop is left at once.
        for (auto it = rows.begin(); it != rows.end(); ++it)
            if ((*it)["keyword"] == "is_home_outgame") {
                rows.erase(it);
                break;
            }
    });
    // The data folder already holds the earlier master data, so the edit needs a new version to be
    // downloaded.
    ReleaseNextGameMaster();
    Boot();
    ASSERT_TRUE(BootFinished()) << PanelText();
    // With the switch's row gone the boot picks the simple home, although the stage count is
    // unchanged.
    EXPECT_TRUE(std::dynamic_pointer_cast<Home::SimpleHomeSceneContext>(Routed()));
}

TEST_F(GameBoot, EveryStartCancelsNotificationsAndSwitchesTheOptionOn) {
    Boot();
    // Saved for the next start, which is expected to turn the option on again.
    PlayerOptionService::I().SetNoti(false);
    Boot([] {
        Sdk::LocalNotification left;
        left.Title = "left over";
        left.FireTime = Sdk::SimulatedLocalNotifications::SystemLocalNow() + std::chrono::hours(1);
        auto& n = Sdk::Services::Simulated<Sdk::SimulatedLocalNotifications>();
        n.RegisterChannel({"orv", "Lumen Grove", "Lumen Grove"});
        n.Schedule(left, "orv");
    });
    ASSERT_TRUE(BootFinished());
    EXPECT_TRUE(Notifications().Scheduled().empty());
    EXPECT_EQ(Notifications().Log().Count("CancelAllScheduled"), 1);
    EXPECT_EQ(Notifications().Log().Count("CancelAllDisplayed"), 1);
    EXPECT_TRUE(PlayerOptionService::I().Noti());
    // The test registered a channel beforehand and one is left after the boot, now with high
    // importance.
    ASSERT_EQ(Notifications().Channels().size(), 1u);
    EXPECT_EQ(Notifications().Channels()[0].Importance, Sdk::NotificationImportance::High);
}

TEST_F(GameBoot, AnOutdatedAppStopsOnTheUpdatePanel) {
    // The app runs as 1.0.0, so a minimum of 2.0.0 makes it outdated.
    EditSource("version/prd.json",
               [](nlohmann::ordered_json& d) { d["version_info"][0]["min_version_android"] = "2.0.0"; });
    // EditSource changes the source copy; the host serves it after this packing.
    Publish();
    Boot();
    EXPECT_FALSE(BootFinished());
    EXPECT_EQ(PanelTitle(), "Notice");
    EXPECT_EQ(PanelText(), "Please update to the latest version from the store");
    EXPECT_FALSE(Routed());
    ShownErrorPanel()->_btn.Get()->OnClick.Invoke();
    // The store page goes to the platform (whose desktop stand-in opens only web and mail addresses).
    EXPECT_EQ(Sdk::Services::Simulated<Sdk::SimulatedPlatform>().RequestedUrls(),
              std::vector<std::string>{"market://details?id=com.kel.ballrope"});
    // Unlike the master data panel, this one closes on its button and leaves the app running.
    EXPECT_EQ(ShownErrorPanel(), nullptr);
    EXPECT_FALSE(H().Runtime().App().QuitRequested());
    // The boot stopped before the purchase set-up and the per-start bookkeeping.
    RunUntil([] { return false; }, 0.3);
    EXPECT_EQ(Sdk::Services::Simulated<Sdk::SimulatedStore>().Log().Count("InitializeServices"), 0);
    EXPECT_EQ(AnalyticsService::I().AppStartCount(), 0);
    EXPECT_EQ(DBModel::I().Player.PlayerInfo.Value()->GameStartedAt, 0);
    EXPECT_EQ(Notifications().Log().Count("CancelAllScheduled"), 0);
    EXPECT_EQ(PlayerService::I().FirstBootTime(), 0);
    EXPECT_EQ(WalletService::I().Coin.Value(), 0);
}

TEST_F(GameBoot, EveryStartCountsItselfAndSavesItsStartTime) {
    // Made before the first boot, so that all three starts take their time from it.
    VirtualClock clock(KelTimeUtil::ConvertStringToTime("2024-3-10 12:00:00"));
    Boot();
    ASSERT_TRUE(BootFinished());
    EXPECT_EQ(Sdk::Services::Simulated<Sdk::SimulatedStore>().Log().Count("InitializeServices"), 1);
    EXPECT_EQ(AnalyticsService::I().AppStartCount(), 1);
    EXPECT_EQ(DBModel::I().Player.PlayerInfo.Value()->GameStartedAt, clock.Now());

    clock.Advance(3600);
    Boot();
    ASSERT_TRUE(BootFinished());
    const auto secondStart = clock.Now();
    // Moves the clock off the second start's time. If the third start had already written its own
    // time, the last check would see a value 60 s too late.
    clock.Advance(60);
    // Saved, not only cached: a start that stops after the player tables reads both back.
    Launch();
    // Stops the third start as soon as the player tables are loaded and before it counts itself,
    // so the count read back is 2 and not 3.
    ASSERT_TRUE(RunUntil([] { return KelGameManager::I()->IsInitialized; }));
    EXPECT_EQ(DBModel::I().Player.PlayerAnalytics.Value()->AppStartCount, 2);
    EXPECT_EQ(DBModel::I().Player.PlayerInfo.Value()->GameStartedAt, secondStart);
}

// The master stage waits at most 2 s for the product-analytics configuration, then at most 10 s for the cloud
// one; each wait ends as soon as its configuration is in.
TEST_F(GameBoot, TheRemoteConfigurationWaitsEndByTheirTimeLimits) {
    // One pair of delays and the range in which the master load must begin.
    struct Case {
        const char* Name;
        std::optional<double> AnalyticsDelay; // none: never arrives
        double CloudFetchDelay;
        double Low, High; // seconds from the analytics start to the master load
    };
    // The two limits add up: with neither configuration the load comes after 2 + 10 = 12 s. With
    // just the analytics one missing the upper bound is 2.1 s, which leaves no room for another
    // 0.3 s, so the cloud answer must be in by the time the first wait ends.
    const Case cases[] = {
        {"both in early", 0.1, 0.3, 0.4, 1.0},
        {"no analytics configuration", std::nullopt, 0.3, 1.95, 2.1},
        {"no cloud configuration", 0.0, 1000.0, 9.95, 10.15},
        {"neither", std::nullopt, 1000.0, 11.95, 12.15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Launch([&] {
            Sdk::Services::Simulated<Sdk::SimulatedProductAnalytics>().Controls().RemoteConfigDelay =
                c.AnalyticsDelay;
            Sdk::Services::Simulated<Sdk::SimulatedCloudServices>().Controls().FetchDelay = c.CloudFetchDelay;
        });
        auto& analytics = Sdk::Services::Simulated<Sdk::SimulatedProductAnalytics>();
        ASSERT_TRUE(RunUntil([&] { return analytics.IsInitialized(); }));
        // Measured in the engine's unscaled time and not in wall-clock time, so the speed of the
        // test machine doesn't shift the narrow bounds.
        const double started = H().Runtime().GetTime().UnscaledTime;
        // The load's first step reports the chosen environment to analytics.
        ASSERT_TRUE(RunUntil([&] { return analytics.Log().Count("SetCustomDimension01") > 0; }, 60.0));
        const double waited = H().Runtime().GetTime().UnscaledTime - started;
        EXPECT_GE(waited, c.Low);
        EXPECT_LE(waited, c.High);
        ASSERT_TRUE(RunUntil([&] { return BootFinished(); }));
    }
}

TEST_F(GameBoot, OutsideProductionTheMasterInformationNamesTheEnvironment) {
    struct Case {
        const char* Env;
        const char* Text;
    };
    // Production shows the bare version, and the other environments add their own ending to it.
    const Case cases[] = {{"prd", "_1"}, {"stg", "_1_stg"}, {"testC", "_1_c"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Env);
        // Every case starts as a new player, so no environment or master data saved by the case
        // before can decide the result.
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        Launch([&] {
            Sdk::Services::Simulated<Sdk::SimulatedCloudServices>().Controls().Remote["masterEnv"] = c.Env;
        });
        std::string info;
        // Keeps the text of the last frame that had the boot scene. Launch has already run one
        // frame, so the view model exists at the first call and the loop doesn't end at once with
        // nothing read.
        ASSERT_TRUE(RunUntil([&] {
            if (!VM())
                return true;
            info = MasterInfo();
            return false;
        })) << c.Env;
        EXPECT_EQ(PlayerService::I().MasterEnv(), c.Env);
        EXPECT_EQ(info, c.Text);
    }
}

TEST_F(GameBoot, AFailedDownloadOrABrokenKeyFileStopsOnTheMasterDataPanel) {
    struct Case {
        const char* Name;
        std::function<void()> Break;
    };
    // Each entry damages one input of the boot. Break is called before the start, as the boot
    // reads both inputs on its way.
    const Case cases[] = {
        {"download",
         [&] {
             _host->SetAnswer("trevan/master/prd/version.json.encrypted.zip", {404, "", 0.0});
         }},
        {"key file", [&] { std::ofstream(_assetsDir / "Data" / "Data.bytes") << "{ not a save file"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        std::filesystem::remove_all(_dataDir);
        std::filesystem::create_directories(_dataDir);
        c.Break();
        std::vector<std::string> errors;
        Boot([&] {
            // Installed in the prepare step to catch the errors of the whole boot. It refers to
            // the local list, so it has to be removed before this round of the loop ends.
            Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view line) {
                if (level == Engine::LogLevel::Error)
                    errors.emplace_back(line);
            });
        });
        EXPECT_FALSE(BootFinished());
        EXPECT_EQ(PanelTitle(), "New data available");
        // The panel keeps its own words; the reason is in the log.
        EXPECT_EQ(PanelText(), "Please Go to the title");
        // Exactly one line must begin with the prefix and be longer than it: a bare prefix without
        // a reason doesn't count, and neither does the same failure logged twice.
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [](const std::string& e) {
                                    return e.rfind("master data could not be loaded: ", 0) == 0 &&
                                           e.size() > std::string("master data could not be loaded: ").size();
                                }),
                  1)
            << ::testing::PrintToString(errors);
        // The list dies at the end of this round, so the sink that writes to it goes first.
        Engine::Log::SetSink(nullptr);
        EXPECT_FALSE(H().Runtime().App().QuitRequested());
        // The boot stays stopped; only the panel's button ends the app.
        RunUntil([] { return false; }, 0.3);
        EXPECT_FALSE(BootFinished());
        ShownErrorPanel()->_btn.Get()->OnClick.Invoke();
        EXPECT_TRUE(H().Runtime().App().QuitRequested());
    }
}

// Starts under a chosen time zone. TZ belongs to the whole process, so the destructor puts the old
// value back for the tests that follow.
class ConsentZone : public GameBoot {
protected:
    void SetZone(const char* zone) {
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ConsentZone() override {
        // Without an earlier value the variable is removed. In both cases tzset makes the C
        // library read TZ again.
        if (_oldTz.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", _oldTz.c_str(), 1);
        ::tzset();
    }
    // Read while the fixture is constructed, before a test can call SetZone, and copied because
    // later changes to the environment may invalidate the pointer from getenv.
    std::string _oldTz = std::getenv("TZ") ? std::getenv("TZ") : "";
    GDPRConfigPopup* Popup() { return H().Scenes().FindFirstObjectOfType<GDPRConfigPopup>(); }
};

TEST_F(ConsentZone, WithSharingOffTheBootWaitsForTheDataSharingConfirm) {
    SetZone("Europe/Berlin");
    Boot();
    ASSERT_TRUE(BootFinished()); // a first start has sharing on: no popup
    PlayerService::I().SetShareMyData(false);
    // Launch and not Boot: the boot neither routes on nor shows an error panel while the popup is
    // open, so Boot would run into its time limit.
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }));
    // Half a second more of frames shows that the boot is really held and not just slow.
    RunUntil([] { return false; }, 0.5);
    EXPECT_FALSE(BootFinished());
    auto* popup = Popup();
    EXPECT_TRUE(PopupManager::I()->IsInputBlocked());
    // The confirm button stays hidden until sharing is switched on, so the player can't confirm
    // without it.
    EXPECT_FALSE(popup->_yesBtn.Get()->GetGameObject().ActiveSelf());
    popup->_shareMyDataToggle.Get()->SetIsOn(true);
    EXPECT_TRUE(PlayerService::I().IsShareMyData());
    ASSERT_TRUE(popup->_yesBtn.Get()->GetGameObject().ActiveSelf());
    H().RunSeconds(0.5); // past the show animation
    popup->_yesBtn.Get()->OnClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return BootFinished(); }));
}

// The same steps as in the test above with another zone. The boot finishes by itself and leaves
// the player's choice switched off.
TEST_F(ConsentZone, OutsideTheConsentZonesNoPopupComes) {
    SetZone("Asia/Tokyo");
    Boot();
    PlayerService::I().SetShareMyData(false);
    Boot();
    EXPECT_TRUE(BootFinished());
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_FALSE(PlayerService::I().IsShareMyData());
}

TEST_F(GameBoot, PauseBeforeTheAppRootIsReadyDoesNothing) {
    Launch();
    // Launch has run just the first frame, so the app root is not ready yet. The test would prove
    // nothing otherwise.
    ASSERT_FALSE(KelGameManager::I()->IsInitialized);
    H().Runtime().SetPaused(true);
    H().Runtime().SetPaused(false);
    EXPECT_EQ(Notifications().Log().Count("CancelAllScheduled"), 0);
    EXPECT_TRUE(Notifications().Scheduled().empty());
}

TEST_F(GameBoot, PauseBeforeTheMasterDataOnlyCancels) {
    // The late cloud answer keeps the master data away, which opens a gap between the ready app
    // root and the complete database.
    Launch(SlowCloud);
    ASSERT_TRUE(RunUntil([] { return KelGameManager::I()->IsInitialized; }));
    ASSERT_FALSE(DBModel::I().IsCompleteReady());
    H().Runtime().SetPaused(true);
    EXPECT_EQ(Notifications().Log().Count("CancelAllScheduled"), 1);
    EXPECT_EQ(Notifications().Log().Count("CancelAllDisplayed"), 1);
    EXPECT_EQ(Notifications().Log().Count("Schedule"), 0);
    H().Runtime().SetPaused(false);
    // Resuming cancels as well, so one pause and resume count 2.
    EXPECT_EQ(Notifications().Log().Count("CancelAllScheduled"), 2);
}

TEST_F(GameBoot, PauseAfterTheStartSchedulesWhileTheOptionIsOnAndAlwaysSaves) {
    Boot();
    ASSERT_TRUE(BootFinished());
    auto* info = DBModel::I().Player.PlayerInfo.Value();
    info->LastRewardWatchedAt = 4242; // cached only, as the ad service leaves it
    H().Runtime().SetPaused(true);
    // One notification is scheduled for each push row of the master data.
    EXPECT_EQ(Notifications().Scheduled().size(), DBModel::I().Game.Push.Values().size());
    H().Runtime().SetPaused(false);
    EXPECT_TRUE(Notifications().Scheduled().empty());

    PlayerOptionService::I().SetNoti(false);
    // A different value from the first pause, so reading 4343 later proves that the second pause
    // saved, with the option off.
    info->LastRewardWatchedAt = 4343;
    DBModel::I().Player.PlayerAnalytics.Value()->AppStartCount = 777; // cached only
    // The boot and the pauses before have already cancelled, so the next pause is counted from
    // here.
    const int cancels = Notifications().Log().Count("CancelAllScheduled");
    H().Runtime().SetPaused(true);
    EXPECT_EQ(Notifications().Log().Count("CancelAllScheduled"), cancels + 1);
    EXPECT_TRUE(Notifications().Scheduled().empty());

    // The next start reads what the pause saved, in both tables.
    Launch();
    ASSERT_TRUE(RunUntil([] { return KelGameManager::I()->IsInitialized; }));
    EXPECT_EQ(DBModel::I().Player.PlayerInfo.Value()->LastRewardWatchedAt, 4343);
    EXPECT_EQ(DBModel::I().Player.PlayerAnalytics.Value()->AppStartCount, 777);
}

} // namespace
