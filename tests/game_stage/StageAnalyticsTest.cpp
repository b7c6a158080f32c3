// What one stage reports: its start, failures and play times, revives and clear, and nothing but the
// video notices above the analytics limit.
#include "tests/game_stage/StageFixture.h"

#include <algorithm>

#include "app/time/ClockSource.h"
#include "game/stage/InGameAnalyticsModel.h"
#include "game/stage/InGameSceneVM.h"
#include "sdk/Services.h"
#include "sdk/analytics/SimulatedProductAnalytics.h"

namespace StageTest {
namespace {

using ProjectName::InGame::InGameAnalyticsModel;

// Whole steps of five are kept: 97 holds 19 of them and gives 95, while 4 gives 0. Above the cap
// 5000 becomes 100, and elapsed times below zero become 0.
TEST(StagePlayTime, FiveSecondStepsUpToTheCapAndNeverNegative) {
    const std::pair<long, int> cases[] = {{0, 0},     {4, 0},      {5, 5},  {97, 95},    {99, 95},
                                          {100, 100}, {5000, 100}, {-3, 0}, {-100000, 0}};
    for (auto [elapsed, reported] : cases)
        EXPECT_EQ(InGameAnalyticsModel::BucketPlayTime(elapsed), reported) << elapsed;
}

class StageAnalytics : public StageFixture {
protected:
    // Keeps, in the order sent, the names that begin with either prefix; rfind with position 0
    // matches only at the start. Other events are dropped, so a test can compare the whole list.
    std::vector<std::string> Sent() {
        auto names = Sdk::Services::Simulated<Sdk::SimulatedProductAnalytics>().EventNames();
        std::vector<std::string> stage;
        for (auto& n : names)
            if (n.rfind("InGame_", 0) == 0 || n.rfind("Reward:", 0) == 0)
                stage.push_back(n);
        return stage;
    }
};

TEST_F(StageAnalytics, TwoFailuresThenAClearReportEachStepWithPlayTimesFromTheStart) {
    // The clock is put in place before the boot so that the stage's start is measured on it too.
    VirtualClock clock(1'700'000'000);
    BootToStage();
    auto* model = Scene()->GetModel().get();
    clock.Advance(7);
    // The reports are sent straight from the model without failing the stage, so it can still be
    // cleared by taps afterwards.
    model->Analytics->SendFail();
    model->Analytics->SendRevive();
    model->Analytics->SendRewardVideoAdByRevive();
    model->Analytics->SendFail();
    ASSERT_TRUE(ClearByTaps());
    const auto sent = Sent();
    auto count = [&](const std::string& name) { return std::count(sent.begin(), sent.end(), name); };
    EXPECT_EQ(count("InGame_Start:1"), 1);
    EXPECT_EQ(count("InGame_Fail:1"), 2);
    EXPECT_EQ(count("InGame_Revive:1"), 1);
    EXPECT_EQ(count("InGame_Clear:1"), 1);
    EXPECT_EQ(count("Reward:InGameRevive"), 1);
    int playTimes = 0;
    for (auto& n : sent)
        if (n.rfind("InGame_PlayTime:1:", 0) == 0) {
            // The prefix is 18 characters long, so substr(18) leaves just the number. Seven
            // seconds have passed by the first failure, which falls in the step of 5; later
            // reports may be higher.
            ++playTimes;
            EXPECT_GE(std::stoi(n.substr(18)), 5) << n << ": measured from the start";
        }
    // One play time for each of the two failures and one for the clear; the revive adds none.
    EXPECT_EQ(playTimes, 3);
}

TEST_F(StageAnalytics, AClockSteppedBackReportsNoNegativePlayTime) {
    VirtualClock clock(1'700'000'000);
    BootToStage();
    // The elapsed time is now about minus one hour, which must be reported as 0.
    clock.Advance(-3600);
    Scene()->GetModel()->Analytics->SendFail();
    const auto sent = Sent();
    EXPECT_NE(std::find(sent.begin(), sent.end(), "InGame_PlayTime:1:0"), sent.end());
}

TEST_F(StageAnalytics, AboveTheLimitOnlyTheVideoNoticesGoOut) {
    // With a limit of 0 even stage 1 lies above it. It has to be set before the boot.
    SetParameter("ingame_analytics_stage_level_limit", 0);
    BootToStage();
    auto* model = Scene()->GetModel().get();
    model->Analytics->SendFail();
    model->Analytics->SendRewardVideoAdByGameClearBonus();
    // Comparing the full list also shows that neither the start nor the failure was reported.
    EXPECT_EQ(Sent(), std::vector<std::string>{"Reward:InGameClearRewardBonus"});
}

} // namespace
} // namespace StageTest
