// The boot's two remote-configuration waits: each ends when its configuration is in, at its time limit when
// it never comes, and at once when it came before the wait.
#include <gtest/gtest.h>

#include <optional>

#include "engine/async/Routine.h"
#include "engine/core/Runtime.h"
#include "sdk/cloud/SimulatedCloudServices.h"
#include "shop_services/analytics/AnalyticsService.h"
#include "shop_services/analytics/FirebaseService.h"
#include "tests/shop_services/ShopFixture.h"

namespace {

constexpr double Frame = 1.0 / 60.0;

class RemoteConfigWait : public ShopTest::ShopFixture {
protected:
    RemoteConfigWait() : ShopFixture("{}") {}
    static Sdk::SimulatedCloudServices& Cloud() {
        return Sdk::Services::Simulated<Sdk::SimulatedCloudServices>();
    }
};

TEST_F(RemoteConfigWait, TheAnalyticsWaitEndsWithItsConfigurationOrAfterTwoSeconds) {
    struct Case {
        const char* Name;
        std::optional<double> Delay; // none: never arrives
        double Settle;               // seconds run before the wait starts
        double Expected;
    };
    const Case cases[] = {
        {"late", 1.0, 0.0, 1.0},
        {"never", std::nullopt, 0.0, 2.0},
        {"in before the wait", 0.1, 0.5, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reopen();
        Analytics().Controls().RemoteConfig = {{"masterEnv", "testB"}};
        Analytics().Controls().RemoteConfigDelay = c.Delay;
        AnalyticsService::I().InitAnalyticsSDK();
        H().RunSeconds(c.Settle);
        const double waited = TimeToEnd(AnalyticsService::I().RemoteConfigsReady(), 5.0);
        EXPECT_NEAR(waited, c.Expected, 2 * Frame);
        // A later wait (and a later update) changes nothing.
        EXPECT_NEAR(TimeToEnd(AnalyticsService::I().RemoteConfigsReady(), 5.0), 0.0, Frame / 2);
        EXPECT_EQ(AnalyticsService::I().GetRemoteConfigValue("masterEnv", "prd"), c.Delay ? "testB" : "prd");
    }
}

TEST_F(RemoteConfigWait, TheCloudWaitEndsWithTheActivationOrAfterTenSeconds) {
    struct Case {
        const char* Name;
        Sdk::DependencyStatus Dependencies;
        Sdk::FetchStatus Fetch;
        double Settle;
        double Expected;
        const char* MasterEnv;
    };
    // Checking, fetching and activating take 0.2 + 0.3 + 0.1 s on the stand-in.
    const Case cases[] = {
        {"fetched", Sdk::DependencyStatus::Available, Sdk::FetchStatus::Success, 0.0, 0.6, "testC"},
        {"fetch fails", Sdk::DependencyStatus::Available, Sdk::FetchStatus::Failure, 0.0, 10.0, "prd"},
        {"throttled", Sdk::DependencyStatus::Available, Sdk::FetchStatus::Throttled, 0.0, 10.0, "prd"},
        {"no dependencies", Sdk::DependencyStatus::UnavailableMissing, Sdk::FetchStatus::Success, 0.0, 10.0,
         ""},
        {"activated before the wait", Sdk::DependencyStatus::Available, Sdk::FetchStatus::Success, 1.0, 0.0,
         "testC"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Reopen();
        Cloud().Controls().Dependencies = c.Dependencies;
        Cloud().Controls().Fetch = c.Fetch;
        Cloud().Controls().Remote = {{"masterEnv", "testC"}};
        FirebaseService::I().InitFirebaseSDK();
        H().RunSeconds(c.Settle);
        const double waited = TimeToEnd(FirebaseService::I().RemoteConfigsReady(), 15.0);
        EXPECT_NEAR(waited, c.Expected, 4 * Frame);
        // Without the SDK's dependencies not even the defaults were set.
        EXPECT_EQ(FirebaseService::I().GetRemoteConfigValue("masterEnv"), c.MasterEnv);
    }
}

// A test or a simulated restart may drop the services while the boot still waits on them.
TEST_F(RemoteConfigWait, AWaitWhoseServiceHasGoneEndsWithoutTouchingIt) {
    Analytics().Controls().RemoteConfigDelay = std::nullopt;
    auto& runner = H().Runtime().GetSystem<Engine::RoutineRunner>();
    const auto before = runner.Count();
    EXPECT_LT(TimeToEnd(AnalyticsService::I().RemoteConfigsReady(), 0.5), 0.0);
    EXPECT_LT(TimeToEnd(FirebaseService::I().RemoteConfigsReady(), 0.5), 0.0);
    AnalyticsService::ResetForTests();
    FirebaseService::ResetForTests();
    H().RunFrames(2);
    EXPECT_EQ(runner.Count(), before);
}

} // namespace
