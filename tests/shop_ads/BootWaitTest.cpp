// The boot waits for the ad SDK without a time limit: what the player sees while it never answers, and the
// boot going on when it answers late.
#include <gtest/gtest.h>

#include "app/scene/SceneRouter.h"
#include "engine/ui/Image.h"
#include "game/boot/LoadingGaugeView.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/analytics/SimulatedProductAnalytics.h"
#include "shop_services/ads/AdService.h"
#include "tests/game_boot/BootFixture.h"

namespace {

class BootAdWait : public BootTest::BootFixture {
protected:
    ProjectName::Loading::LoadingGaugeView* Gauge() {
        return H().Scenes().FindFirstObjectOfType<ProjectName::Loading::LoadingGaugeView>();
    }
    static Sdk::SimulatedAdMediation& Ads() { return Sdk::Services::Simulated<Sdk::SimulatedAdMediation>(); }
};

TEST_F(BootAdWait, AnSdkThatNeverAnswersLeavesTheLoadingScreenUpWithoutAnError) {
    Launch([] { Ads().Controls().InitNever = true; });
    ASSERT_TRUE(RunUntil(
        [] { return Sdk::Services::Simulated<Sdk::SimulatedAdMediation>().Log().Count("Initialize") == 1; },
        20.0));
    H().RunSeconds(120.0);
    // The player sees the loading screen, its gauge short of full, and nothing else: no panel, no popup.
    ASSERT_NE(Gauge(), nullptr);
    EXPECT_TRUE(Gauge()->GetGameObject().ActiveInHierarchy());
    EXPECT_FALSE(Gauge()->IsCompleted());
    EXPECT_LT(Gauge()->_gauge.Get()->FillAmount(), 1.0f);
    EXPECT_EQ(ShownErrorPanel(), nullptr);
    EXPECT_FALSE(BootFinished());
    EXPECT_EQ(SceneRouter::Holder().Get(), nullptr);
    // Nothing after the ad SDK's start has begun: the analytics SDKs wait for its answer.
    EXPECT_EQ(Sdk::Services::Simulated<Sdk::SimulatedProductAnalytics>().Log().Count("Initialize"), 0);
    EXPECT_FALSE(AdService::I().IsMaxInitialized);
    EXPECT_EQ(Ads().Log().Count("Initialize"), 1) << "asked once, never again";
}

TEST_F(BootAdWait, ALateAnswerLetsTheBootGoOn) {
    Launch([] { Ads().Controls().InitDelay = 90.0; });
    H().RunSeconds(60.0);
    EXPECT_FALSE(BootFinished());
    ASSERT_TRUE(RunUntil([&] { return BootFinished() || ShownErrorPanel(); }, 60.0));
    EXPECT_TRUE(BootFinished());
    EXPECT_TRUE(AdService::I().IsMaxInitialized);
    EXPECT_EQ(Sdk::Services::Simulated<Sdk::SimulatedProductAnalytics>().Log().Count("Initialize"), 1);
}

} // namespace
