// Ad removal: once the flag is set, no banner is shown and no interstitial is asked for, in this run and
// the next; rewarded videos stay.
#include <gtest/gtest.h>

#include "outgame/item/ItemService.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "shop_services/ads/AdService.h"
#include "tests/outgame/EconomyFixture.h"

namespace {

class NoAdsTest : public OutGameTest::EconomyFixture {
protected:
    NoAdsTest() : EconomyFixture("{}") { StartAds(); }
    void StartAds() {
        auto& sdk = Sdk::Services::Simulated<Sdk::SimulatedAdMediation>();
        sdk.Controls().InitDelay = sdk.Controls().LoadDelay = 0.0;
        AdService::I().InitSdk({});
        ASSERT_TRUE(H().RunUntil([] { return AdService::I().IsMaxInitialized; }, 5.0));
        H().RunFrames(3); // the first ads load
    }
    static const Sdk::CallLog& Log() { return Sdk::Services::Simulated<Sdk::SimulatedAdMediation>().Log(); }
    // Every banner and interstitial path the scenes use, with a count of the failure callbacks.
    static int AskForEveryAd() {
        int failed = 0;
        auto& ads = AdService::I();
        ads.ShowBannerBottom();
        ads.ShowMAXBannerBottom([] {});
        ads.ShowFullScreenAd([&] { ++failed; }, 12);
        ads.ShowFullScreenAd(
            {}, [&] { ++failed; }, {}, -1);
        return failed;
    }
};

TEST_F(NoAdsTest, WithoutTheFlagBannerAndInterstitialReachTheSdk) {
    ASSERT_FALSE(PlayerPurchaseProductService::I().NoAds());
    Sdk::Services::Simulated<Sdk::SimulatedAdMediation>().Controls().AdSeconds = 0.1;
    std::vector<std::string> calls;
    AdService::I().ShowFullScreenAd([&] { calls.push_back("success"); }, [&] { calls.push_back("failed"); },
                                    [&] { calls.push_back("willShow"); }, 3);
    H().RunSeconds(1.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"willShow", "success"}));
    AskForEveryAd();
    EXPECT_EQ(Log().Count("ShowBanner"), 2);
    EXPECT_EQ(Log().Count("IsInterstitialReady"), 3); // every request asks the SDK
    EXPECT_EQ(Log().Count("ShowInterstitial"), 1);
}

TEST_F(NoAdsTest, WithTheFlagOnNoBannerAndNoInterstitialReachTheSdk) {
    AdService::I().ShowBannerBottom();
    ASSERT_EQ(Log().Count("ShowBanner"), 1);
    ItemService::I().Recive(ItemType::NoAds, 0, 1);
    EXPECT_EQ(Log().Count("HideBanner"), 1);        // the banner on screen goes at once
    ItemService::I().Recive(ItemType::NoAds, 0, 1); // granted again: nothing left to hide
    EXPECT_EQ(Log().Count("HideBanner"), 1);

    EXPECT_EQ(AskForEveryAd(), 2); // each interstitial request ends in its failure callback
    EXPECT_EQ(Log().Count("ShowBanner"), 1);
    EXPECT_EQ(Log().Count("IsInterstitialReady"), 0);
    EXPECT_EQ(Log().Count("ShowInterstitial"), 0);

    // The next run, with a fresh SDK, reads the stored flag.
    Reopen();
    Sdk::Services::Reset();
    StartAds();
    AskForEveryAd();
    EXPECT_EQ(Log().Count("ShowBanner"), 0);
    EXPECT_EQ(Log().Count("IsInterstitialReady"), 0);
    EXPECT_EQ(Log().Count("ShowInterstitial"), 0);
}

} // namespace
