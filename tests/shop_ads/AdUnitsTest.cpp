// The ad units: load back-off, once-only actions, handlers registered once, the show order and its reports.
#include <gtest/gtest.h>

#include <vector>

#include "sdk/analytics/SimulatedProductAnalytics.h"
#include "sdk/cloud/SimulatedCloudServices.h"
#include "shop_services/ads/MAXBannerAd.h"
#include "shop_services/ads/MAXInterstitialAd.h"
#include "shop_services/ads/MAXRewardAd.h"
#include "tests/shop_ads/AdsFixture.h"

namespace AdsTest {
namespace {

using Sdk::AdFormat;
using Sdk::AdLoadScript;

// Drives the interstitial, rewarded and banner units directly on the simulated SDK and reads the
// results from load counts, the call log, listener counts and the units' callbacks. Fill and show
// outcomes are queued, so a test pushes them before the load or show that uses them. The SDK's
// answers, retries and closes arrive while the harness runs frames. The constructor starts the SDK
// without AdService, whose own units would add listeners to the counts expected to be 1.
class AdUnits : public AdsFixture {
protected:
    AdUnits() {
        Sdk::Services::Ads().Initialize();
        H().RunFrames(1);
    }
    // Virtual seconds from now until the SDK is asked to load that kind once more.
    double SecondsToNextLoad(AdFormat format) {
        // Polls once per frame, so the result is exact to about one frame. The 200 s cap lies well
        // above the longest delay of 64 s, so a retry that never comes ends as a failed comparison
        // and not as an endless loop.
        const int before = Ads().LoadCount(format);
        double waited = 0.0;
        while (Ads().LoadCount(format) == before && waited < 200.0) {
            H().RunFrames(1);
            waited += H().FrameSeconds();
        }
        return waited;
    }
};

TEST_F(AdUnits, FailedLoadsRetryAfterTwoToSixtyFourSecondsAndAFillStartsOver) {
    for (auto format : {AdFormat::Interstitial, AdFormat::Rewarded}) {
        SCOPED_TRACE(Sdk::ToString(format));
        auto& fills = format == AdFormat::Interstitial ? Ads().InterstitialFills() : Ads().RewardedFills();
        // Eight failures give eight waits, the fill answers the ninth load, and the last failure
        // is kept for the load asked for by hand below.
        for (int i = 0; i < 8; ++i)
            fills.Push(AdLoadScript::Failed());
        fills.Push(AdLoadScript::Loaded());
        fills.Push(AdLoadScript::Failed());

        MAXInterstitialAd interstitial;
        MAXRewardAd reward;
        KelFullScreenAd& unit = format == AdFormat::Interstitial ? static_cast<KelFullScreenAd&>(interstitial)
                                                                 : static_cast<KelFullScreenAd&>(reward);
        if (format == AdFormat::Interstitial)
            interstitial.LoadAd("inter");
        else
            reward.LoadAd("reward");

        std::vector<double> delays;
        for (int i = 0; i < 8; ++i)
            delays.push_back(SecondsToNextLoad(format));
        H().RunFrames(1); // the ninth load fills
        EXPECT_EQ(unit.retryAttempt, 0);
        // A close or a display failure would load again; here the next failure comes from a fresh load.
        if (format == AdFormat::Interstitial)
            interstitial.LoadInterstitial();
        else
            reward.LoadRewardedAd();
        delays.push_back(SecondsToNextLoad(format));

        // The wait doubles with each failure in a row, from 2 for the first to 64 for the sixth,
        // then stays there. The closing 2 shows that the fill reset the count.
        const std::vector<double> expected{2, 4, 8, 16, 32, 64, 64, 64, 2};
        ASSERT_EQ(delays.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_NEAR(delays[i], expected[i], 0.05) << "failure " << i + 1;
    }
}

TEST_F(AdUnits, LoadActionsRunOnceAndHandlersAreRegisteredOncePerUnit) {
    MAXInterstitialAd unit;
    int loaded = 0;
    int failed = 0;
    unit.OnFailedToLoad = [&] { ++failed; };
    Ads().InterstitialFills().Push(AdLoadScript::Failed());
    Ads().InterstitialFills().Push(AdLoadScript::Failed());
    unit.LoadAd("inter");
    // The first failure arrives on the next frame and the retry 2 s later, so both fit in 3 s; the
    // retry after that is 4 s further on. Two failed loads but one call show that the action is
    // dropped after it runs.
    H().RunSeconds(3.0); // the first failure, then the retry's failure
    EXPECT_EQ(Ads().LoadCount(AdFormat::Interstitial), 2);
    EXPECT_EQ(failed, 1);

    unit.OnLoaded = [&] { ++loaded; };
    unit.LoadAd("inter"); // started again: still one handler per event
    H().RunFrames(2);
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(Ads().InterstitialEvents().Loaded.ListenerCount(), 1u);
    EXPECT_EQ(Ads().InterstitialEvents().Hidden.ListenerCount(), 1u);

    int closed = 0;
    unit.OnClosed = [&] { ++closed; };
    ASSERT_TRUE(unit.Show());
    H().RunSeconds(2.0);
    EXPECT_EQ(closed, 1);
    // Two failed loads, the one started again by hand and the reload make 4.
    EXPECT_EQ(Ads().LoadCount(AdFormat::Interstitial), 4) << "one reload after the close";
}

TEST_F(AdUnits, AShowRunsWillShowThenBothReportsThenTheSdkShow) {
    MAXInterstitialAd inter;
    MAXRewardAd reward;
    inter.LoadAd("inter");
    reward.LoadAd("reward");
    H().RunFrames(2);
    auto& analytics = Sdk::Services::Simulated<Sdk::SimulatedProductAnalytics>();
    auto& cloud = Sdk::Services::Simulated<Sdk::SimulatedCloudServices>();
    std::vector<std::string> seen;
    // Notes how many analytics events and SDK shows exist at the moment WillShow runs. Zero of
    // both puts the interstitial's WillShow first; the reward's then sees the interstitial's two
    // events and one show.
    auto record = [&](const char* what) {
        seen.push_back(
            std::string(what) + " analytics=" + std::to_string(analytics.Events().size()) +
            " shows=" + std::to_string(Log().Count("ShowInterstitial") + Log().Count("ShowRewarded")));
    };
    // The reload after the close and its first retry fail.
    Ads().InterstitialFills().Push(AdLoadScript::Failed());
    // The close comes after about 1 s and the retry 2 s later, still before the final Show at
    // about 4 s. Without this second failure the retry would fill and that Show would find an ad.
    Ads().InterstitialFills().Push(AdLoadScript::Failed());
    inter.WillShow = [&] { record("inter"); };
    reward.WillShow = [&] { record("reward"); };
    ASSERT_TRUE(inter.Show());
    H().RunSeconds(2.0);
    ASSERT_TRUE(reward.Show());
    EXPECT_TRUE(reward.IsShow);
    H().RunSeconds(2.0);
    EXPECT_FALSE(reward.IsShow);
    EXPECT_EQ(seen, (std::vector<std::string>{"inter analytics=0 shows=0", "reward analytics=2 shows=1"}));
    std::vector<std::string> names;
    for (const auto& e : analytics.Events())
        names.push_back(e.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Ads:Interstitial", "Unique_Ads:Interstitial", "Ads:Reward",
                                               "Unique_Ads:Reward"}));
    EXPECT_EQ(cloud.Events(), (std::vector<std::string>{"Ads_Interstitial", "Ads_Reward"}));

    // Nothing ready: no will-show, no report.
    EXPECT_FALSE(inter.Show());
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_EQ(cloud.Events().size(), 2u);
}

TEST_F(AdUnits, AFailedDisplayReloadsAndTellsOnlyTheFailureOnce) {
    MAXRewardAd reward;
    reward.LoadAd("reward");
    H().RunFrames(2);
    int failed = 0;
    int other = 0;
    reward.OnFailed = [&] { ++failed; };
    // Success and close share one counter, so either call would break the expected 0.
    reward.OnVideoAdSucceeded = reward.OnVideoAdClosed = [&] { ++other; };
    Ads().RewardedShows().Push({Sdk::RewardedOutcome::DisplayFailed});
    ASSERT_TRUE(reward.Show());
    H().RunFrames(3);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(other, 0);
    EXPECT_FALSE(reward.IsShow);
    EXPECT_EQ(Ads().LoadCount(AdFormat::Rewarded), 2);
    EXPECT_FALSE(reward.OnFailed) << "cleared after its call";
}

TEST_F(AdUnits, TheBannerHidesOnlyWhenShown) {
    MAXBannerAd banner;
    banner.LoadAd("banner", Sdk::AdViewPosition::BottomCenter);
    // Loaded but not yet shown, so this Hide must not reach the SDK; the second of the two Hides
    // below is dropped the same way.
    banner.Hide();
    EXPECT_EQ(Log().Count("HideBanner"), 0);
    EXPECT_TRUE(banner.Show());
    EXPECT_TRUE(Ads().IsBannerShown("banner"));
    banner.Hide();
    banner.Hide();
    EXPECT_EQ(Log().Count("HideBanner"), 1);
    EXPECT_FALSE(Ads().IsBannerShown("banner"));
}

} // namespace
} // namespace AdsTest
