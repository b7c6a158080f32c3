// Ad removal holds in the scenes: a stage clear that asks for an interstitial and the home visit after it
// reach the ads stand-in with no banner and no interstitial while the flag is on.
#include "tests/game_stage/StageFixture.h"

#include "game/stage/InGameClearPopup.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"

namespace StageTest {
namespace {

using namespace ProjectName::InGame;

class StageNoAds : public StageFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(StageNoAds, AClearAndTheHomeVisitAfterItShowNoBannerAndNoInterstitialWhileAdsAreRemoved) {
    const bool noAds = GetParam();
    EditSource("game/stage_normal_order.json",
               [](nlohmann::ordered_json& d) { d["stage_normal_order"][0]["is_show_ads_on_clear"] = 1; });
    Publish();
    SetParameter("fullscreen_ad_show_game_start_time", 0);
    SetParameter("fullscreen_ad_rate", 1);
    SetParameter("ingame_to_home_stage_level", 1);
    SetParameter("is_home_outgame", 1);
    BootToStage();
    if (noAds)
        PlayerPurchaseProductService::I().SetNoAds();
    const auto& log = Sdk::Services::Simulated<Sdk::SimulatedAdMediation>().Log();
    const int banners = log.Count("ShowBanner"), interstitials = log.Count("ShowInterstitial");

    ASSERT_TRUE(ClearByTaps());
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameClearPopup>() != nullptr; }, 10.0));
    Wait(0.5);
    TapButtonOf(*Popup<InGameClearPopup>(), "BtnArea/NextBtn");
    ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "Home_OutGame"; }, 30.0)) << ActiveScene();
    Wait(3.0);

    if (noAds) {
        EXPECT_EQ(log.Count("ShowBanner"), banners);
        EXPECT_EQ(log.Count("ShowInterstitial"), interstitials);
    } else {
        // Without the flag the same path does reach the stand-in, so the check above is not empty.
        EXPECT_GT(log.Count("ShowBanner") + log.Count("ShowInterstitial"), banners + interstitials);
    }
}

INSTANTIATE_TEST_SUITE_P(AdRemoval, StageNoAds, ::testing::Bool());

} // namespace
} // namespace StageTest
