// Requests over time: owners that go, a new rewarded request replacing a waiting one, the SDK start.
#include <gtest/gtest.h>

#include <memory>

#include "data/service/PlayerService.h"
#include "outgame/item/ItemService.h"
#include "tests/shop_ads/AdsFixture.h"

namespace AdsTest {
namespace {

using Sdk::RewardedOutcome;

// Follows requests to AdService over time and checks who is told, how often, and that the sound
// returns. A request may carry an owner whose end silences its callbacks, while the volumes and
// the stamp are still settled. A new rewarded request ends the waiting one together with its 10 s
// time-out. Tests that need loaded ads call StartAds first; the others look at the service before
// or during its start.
class Requests : public AdsFixture {};

TEST_F(Requests, ARequestWhoseOwnerHasGoneGetsNoCallButItsSoundBack) {
    StartAds();
    int calls = 0;
    auto popup = std::make_unique<Engine::LifeOwner>();
    AdService::I().ShowRewardVideoAd(
        popup->Ref(), [&] { ++calls; }, [&] { ++calls; }, {});
    H().RunFrames(2);
    ASSERT_TRUE(Muted());
    popup.reset(); // the popup closed while the video plays
    H().RunSeconds(2.0);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Restored());
    // The watched video is stamped even with nobody left to tell, so it still counts for the
    // interstitial gap.
    EXPECT_NE(Info().LastRewardWatchedAt, 0);

    auto stage = std::make_unique<Engine::LifeOwner>();
    // The clock has not moved since the video, so the 30 s gap would refuse an interstitial here:
    // this overload shows without asking the pacing rules. Will-show runs inside the call, before
    // the owner is reset.
    AdService::I().ShowFullScreenAd(
        stage->Ref(), [&] { ++calls; }, [&] { ++calls; }, [&] { ++calls; }, 1);
    EXPECT_EQ(calls, 1) << "will-show while the owner lives";
    stage.reset();
    H().RunSeconds(2.0);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Restored());
}

TEST_F(Requests, ANewRewardedRequestEndsTheWaitingOneAndItsTimeOut) {
    StartAds();
    Ads().RewardedShows().Push({RewardedOutcome::NeverDisplayed});
    Ads().RewardedShows().Push({RewardedOutcome::NeverDisplayed});
    int firstFailed = 0, secondFailed = 0;
    AdService::I().ShowRewardVideoAd({}, [&] { ++firstFailed; }, {});
    H().RunSeconds(5.0);
    ASSERT_TRUE(Muted());
    AdService::I().MaxRewardAdInstance.LoadRewardedAd(); // another video has loaded meanwhile
    H().RunFrames(1);
    AdService::I().ShowRewardVideoAd({}, [&] { ++secondFailed; }, {});
    EXPECT_EQ(firstFailed, 1) << "the replaced request hears its failure at once";
    // Now 11 s after the first request but 6 s after the second, so only the first 10 s limit has
    // passed; 5 s more take the second to 11 s and end it.
    H().RunSeconds(6.0); // past the first request's time-out
    EXPECT_EQ(secondFailed, 0);
    EXPECT_TRUE(Muted()) << "the first timer is gone and cannot end the second request";
    H().RunSeconds(5.0);
    EXPECT_EQ(secondFailed, 1);
    EXPECT_EQ(firstFailed, 1);
    EXPECT_TRUE(Restored());
}

TEST_F(Requests, BeforeTheSdkStartsRequestsFailAtOnceAndBannersWait) {
    int failed = 0;
    AdService::I().ShowRewardVideoAd({}, [&] { ++failed; }, {});
    AdService::I().ShowFullScreenAd([&] { ++failed; }, 1);
    AdService::I().ShowBannerBottom();
    // No frame has run since the requests, so both failures came from inside the calls.
    EXPECT_EQ(failed, 2);
    EXPECT_EQ(Log().Count("ShowBanner"), 0);
    EXPECT_EQ(Log().Count("ShowRewarded") + Log().Count("ShowInterstitial"), 0);
    EXPECT_TRUE(Restored());
}

TEST_F(Requests, TheSdkStartsOnceAndEachUnitListensOnce) {
    // The consent captured by the SDK below comes from this option, so it is set before the start.
    PlayerService::I().SetShareMyData(true);
    int started = 0;
    AdService::I().InitSdk([&] {
        EXPECT_FALSE(AdService::I().IsMaxInitialized) << "the start action runs before the flag";
        ++started;
    });
    // Asked again while the first start is still under way: this action is dropped, which keeps
    // started at 1.
    AdService::I().InitSdk([&] { ++started; });
    ASSERT_TRUE(H().RunUntil([] { return AdService::I().IsMaxInitialized; }, 5.0));
    H().RunFrames(2);
    EXPECT_EQ(started, 1);
    EXPECT_EQ(Log().Count("Initialize"), 1);
    EXPECT_EQ(Log().Names()[0], "SetSdkKey");
    EXPECT_EQ(Ads().CapturedConsent(), true);
    EXPECT_EQ(Ads().CapturedAgeRestricted(), false);
    EXPECT_EQ(Log().Count("CreateBanner"), 1);
    EXPECT_EQ(Ads().InterstitialEvents().Hidden.ListenerCount(), 1u);
    EXPECT_EQ(Ads().RewardedEvents().RewardReceived.ListenerCount(), 1u);

    int successes = 0;
    AdService::I().ShowRewardVideoAd([&] { ++successes; }, {}, {});
    H().RunSeconds(2.0);
    EXPECT_EQ(successes, 1);
}

// What the stage scene and the home screen ask of the ads at a stage clear and a home visit.
void ClearStageThenVisitHome(bool homeBanner) {
    // With homeBanner true the banner is asked for twice, hence the 2 ShowBanner calls expected
    // before ad removal is granted.
    auto& ads = AdService::I();
    ads.ShowBannerBottom();      // the stage scene starts
    ads.ShowFullScreenAd({}, 1); // the stage exits after a clear that asks for an interstitial
    if (homeBanner)              // the home screen starts
        ads.ShowBannerBottom();
    else
        ads.HideBannerBottom();
}

TEST_F(Requests, WithAdsRemovedAStageClearAndAHomeVisitMakeNoBannerOrInterstitialCall) {
    StartAds();
    ClearStageThenVisitHome(true);
    // Lets the 1 s interstitial close, so that nothing from this round lands after the snapshot
    // below.
    H().RunSeconds(2.0);
    ASSERT_EQ(Log().Count("ShowBanner"), 2);
    ASSERT_EQ(Log().Count("ShowInterstitial"), 1);

    ItemService::I().Recive(ItemType::NoAds, 0, 1);
    // Taken after the grant, because the grant itself hides the banner and that call must not be
    // counted.
    const auto before = Log().Entries().size();
    for (bool homeBanner : {true, false})
        ClearStageThenVisitHome(homeBanner);
    H().RunSeconds(2.0);
    std::vector<std::string> calls;
    for (auto i = before; i < Log().Entries().size(); ++i)
        calls.push_back(Log().Entries()[i].Name);
    EXPECT_EQ(calls, std::vector<std::string>{}) << "the banner was hidden with the grant";

    int successes = 0;
    AdService::I().ShowRewardVideoAd([&] { ++successes; }, {}, {});
    H().RunSeconds(2.0);
    EXPECT_EQ(successes, 1) << "rewarded videos stay";
}

} // namespace
} // namespace AdsTest
