// The win streak over clears, quits and restarts, as the stage and home screens drive it, with its events.
#include <gtest/gtest.h>

#include "outgame/win_streak/WinStreakModel.h"
#include "outgame/win_streak/WinStreakService.h"
#include "sdk/Services.h"
#include "sdk/analytics/SimulatedProductAnalytics.h"
#include "shop_services/analytics/AnalyticsSentEventService.h"
#include "shop_services/analytics/AnalyticsService.h"
#include "tests/outgame/EconomyFixture.h"

using Kel::WinStreak::WinStreakModel;
using Shared::Database::DBModel;
using Strings = std::vector<std::string>;

namespace {

class WinStreakTest : public OutGameTest::EconomyFixture {
protected:
    // The streak is switched on and opens at stage 5, the boundary that the tests below use.
    WinStreakTest()
        : EconomyFixture(R"({"parameter": [["id","keyword","number"], [],
            [1,"win_streak_enable",1], [2,"win_streak_unlock_stage",5]]})") {
        WinStreakService::I().Init();
    }
    void RestartGame() {
        Reopen();
        WinStreakService::I().Init();
    }
    // Writes the counts straight into the row, past the service and without sending events. The
    // tests call it after Init and expect the service to see the new numbers without a restart.
    static void SetStored(int current, int best) {
        auto& table = DBModel::I().Player.PlayerWinStreak;
        table.Value()->CurrentCount = current;
        table.Value()->BestCount = best;
        table.SaveAll();
    }
};

TEST_F(WinStreakTest, ClearsCountUpAndANewBestIsReportedOnce) {
    SetStored(5, 5);
    WinStreakModel clear(true, 12);
    // A streak level with the best already counts as the best, 5 against 5. The event is sent when
    // the best is passed, here at 6.
    EXPECT_TRUE(clear.IsBestCount());
    clear.AddCount();
    // The model keeps the count from before the change next to the new one, which gives a screen
    // both ends of the step from 5 to 6.
    EXPECT_EQ(clear.PrevCount(), 5);
    EXPECT_EQ(clear.CurrentCount(), 6);
    EXPECT_TRUE(clear.IsBestCount());
    EXPECT_TRUE(clear.IsPlayAddAnim());
    EXPECT_EQ(TakeEvents(), Strings{"WinStreak_Best:6"});

    RestartGame();
    EXPECT_EQ(WinStreakService::I().CurrentCount(), 6);
    EXPECT_EQ(WinStreakService::I().BestCount(), 6);
}

TEST_F(WinStreakTest, QuittingEndsTheStreakAndReportsBothTheCountAndTheStage) {
    SetStored(3, 8);
    WinStreakModel stage(true, 42);
    EXPECT_TRUE(stage.IsConfirmReset());
    EXPECT_FALSE(stage.IsBestCount());
    // Asking for confirmation and resetting are separate calls with separate events. The first
    // leaves the streak as it is; the second reports the lost count, 3, before the stage, 42.
    stage.SendConfiemResetLog(42);
    stage.ResetCount(42);
    EXPECT_EQ(TakeEvents(),
              (Strings{"WinStreak_ConfirmResetStage:42", "WinStreak_Reset:3", "WinStreak_ResetStage:42"}));
    EXPECT_EQ(stage.PrevCount(), 3);
    EXPECT_EQ(stage.CurrentCount(), 0);
    EXPECT_FALSE(stage.IsConfirmReset());

    // A reset at 0 sends and saves nothing; a clear from 0 starts again at 1 (not a best: 8 stands).
    stage.ResetCount(42);
    WinStreakService::I().ResetCount();
    EXPECT_TRUE(TakeEvents().empty());
    RestartGame();
    EXPECT_EQ(WinStreakService::I().CurrentCount(), 0);
    EXPECT_EQ(WinStreakService::I().BestCount(), 8);
    WinStreakModel next(true, 43);
    // The first clear after a reset gives 1, well below the stored best of 8, so no best event
    // goes out.
    next.AddCount();
    EXPECT_EQ(next.PrevCount(), 0);
    EXPECT_EQ(next.CurrentCount(), 1);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(WinStreakTest, SpecialAndEarlyStagesLeaveTheStreakAlone) {
    SetStored(4, 4);
    // Two ways to be locked: the caller passes false although stage 20 is high enough, or passes
    // true for stage 4, one below the unlock stage. In both cases each call must do nothing,
    // without an event or a change to the stored 4.
    for (auto [enable, stageLevel] : std::vector<std::pair<bool, int>>{{false, 20}, {true, 4}}) {
        WinStreakModel locked(enable, stageLevel);
        EXPECT_FALSE(locked.IsUnlock());
        EXPECT_FALSE(locked.IsConfirmReset());
        locked.AddCount();
        locked.ResetCount(stageLevel);
        locked.SendConfiemResetLog(stageLevel);
        EXPECT_FALSE(locked.IsPlayAddAnim());
    }
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(WinStreakService::I().CurrentCount(), 4);
    // The unlock stage itself is included.
    EXPECT_TRUE(WinStreakModel(true, 5).IsUnlock());
}

TEST_F(WinStreakTest, TheSwitchOffLocksEveryStage) {
    std::string error;
    // Loads the parameters again with the switch at 0. Init follows so that the service picks up
    // the new values; stage 100 is far past the unlock stage, so the switch alone decides.
    ASSERT_TRUE(
        DBModel::I().Game.CacheFromJson(nlohmann::json::parse(R"({"parameter": [["id","keyword","number"], [],
        [1,"win_streak_enable",0], [2,"win_streak_unlock_stage",5]]})"),
                                        error));
    WinStreakService::I().Init();
    EXPECT_FALSE(WinStreakService::I().IsUnlock(100));
}

TEST_F(WinStreakTest, EventsReachTheAnalyticsSdkWithTheirOnceOnlyCopy) {
    // As the app root wires it.
    OutGameAnalytics::I().SetSender([](const std::string& name) { AnalyticsService::I().SendEvent(name); });
    AnalyticsSentEventService::I().Init();
    auto& sdk = Sdk::Services::Simulated<Sdk::SimulatedProductAnalytics>();
    // The first clear sets a best of 1 and the reset reports 1, each followed by its Unique_ copy.
    // The second clear comes back to 1, which equals the best without passing it, so it adds no
    // further event.
    WinStreakService::I().AddCount();
    WinStreakService::I().ResetCount();
    WinStreakService::I().AddCount();
    Strings names;
    for (const auto& e : sdk.Events())
        names.push_back(e.Name);
    EXPECT_EQ(names, (Strings{"WinStreak_Best:1", "Unique_WinStreak_Best:1", "WinStreak_Reset:1",
                              "Unique_WinStreak_Reset:1"}));
}

} // namespace
