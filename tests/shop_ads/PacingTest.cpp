// Interstitial pacing at each boundary: the run's first seconds, the stage's gap since the last interstitial,
// the gap since the last rewarded video, and the chance.
#include <gtest/gtest.h>

#include "data/service/ParameterService.h"
#include "tests/shop_ads/AdsFixture.h"

namespace AdsTest {
namespace {

// Checks when AdService lets an interstitial through, by setting the stamps in the player's info
// against a clock that moves by hand. CanShowFullScreenAd needs each wait to be over and the
// chance to pass; the fixture's rate of 1 keeps the chance out of the boundary cases. The last
// test uses real shows instead, where a watched rewarded video writes the stamp that holds the
// interstitial back.
class Pacing : public AdsFixture {
protected:
    // Changes the cached row in place, so later reads see it; a key without a row changes nothing.
    static void SetParam(const std::string& key, float value) {
        for (auto& row : Shared::Database::DBModel::I().Game.Parameter.Values())
            if (row->Keyword == key)
                row->Number = value;
    }
};

TEST_F(Pacing, EachRuleRefusesUntilTheSecondItsWaitEnds) {
    // Stamps as seconds before now; 0 means never.
    struct Case {
        const char* Rule;
        std::int64_t StartedAgo, InterstitialAgo, RewardAgo;
        // A StageId of -1 takes the gap from TotalCount: count 2 gives 120 s, so 119 is refused.
        // Beyond order 4 the rows 3 and 4 repeat, so 5 reads 200 s and 6 reads 90 s.
        int StageId, TotalCount;
        bool Allowed;
    } cases[] = {
        {"first start: only the start rule and the chance", 0, 0, 0, 1, 1, true},
        {"game start 300 s", 299, 0, 0, 1, 1, false},
        {"game start 300 s", 300, 0, 0, 1, 1, true},
        {"stage 1 gap 60 s", 0, 59, 0, 1, 1, false},
        {"stage 1 gap 60 s", 0, 60, 0, 1, 1, true},
        {"stage 2 gap 120 s", 0, 119, 0, 2, 1, false},
        {"stage 2 gap 120 s", 0, 120, 0, 2, 1, true},
        {"-1: the current count's row", 0, 119, 0, -1, 2, false},
        {"-1: the current count's row", 0, 120, 0, -1, 2, true},
        {"count 5 repeats order 3, 200 s", 0, 199, 0, 5, 1, false},
        {"count 5 repeats order 3, 200 s", 0, 200, 0, 5, 1, true},
        {"count 6 repeats order 4, 90 s", 0, 89, 0, 6, 1, false},
        {"count 6 repeats order 4, 90 s", 0, 90, 0, 6, 1, true},
        {"rewarded gap 30 s", 0, 0, 29, 1, 1, false},
        {"rewarded gap 30 s", 0, 0, 30, 1, 1, true},
        {"every wait over", 300, 60, 30, 1, 1, true},
    };
    const auto now = Clock.Now();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Rule) + " at " + std::to_string(c.StageId));
        // Without the test for 0, "never" would turn into a stamp of this very second.
        Info().GameStartedAt = c.StartedAgo ? now - c.StartedAgo : 0;
        Info().LastFullScreenAdWatchedAt = c.InterstitialAgo ? now - c.InterstitialAgo : 0;
        Info().LastRewardWatchedAt = c.RewardAgo ? now - c.RewardAgo : 0;
        NormalStageService::I().SetTotalCount(c.TotalCount);
        EXPECT_EQ(AdService::I().CanShowFullScreenAd(c.StageId), c.Allowed);
    }
}

TEST_F(Pacing, TheChancePassesADrawUpToTheRate) {
    struct Case {
        int Draw;
        float Rate;
        bool Passes;
    } cases[] = {{1, 0.5f, true},  {50, 0.5f, true}, {51, 0.5f, false},
                 {99, 1.0f, true}, {1, 0.0f, false}, {99, 0.99f, true}};
    // A draw equal to the rate in percent still passes: 50 at 0.5 does, 51 does not.
    for (const auto& c : cases)
        EXPECT_EQ(AdService::PassesChance(c.Draw, c.Rate), c.Passes) << c.Draw << " at " << c.Rate;

    // An absent rate reads 0: never; a rate of 1: always.
    SetParam("fullscreen_ad_rate", 0.0f);
    // Repeated, because a single draw could agree by luck.
    for (int i = 0; i < 50; ++i)
        ASSERT_FALSE(AdService::I().CanShowFullScreenAd(1));
    SetParam("fullscreen_ad_rate", 1.0f);
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(AdService::I().CanShowFullScreenAd(1));
}

TEST_F(Pacing, AWatchedRewardedVideoHoldsBackTheNextInterstitial) {
    StartAds();
    AdService::I().ShowRewardVideoAd({}, {}, {});
    H().RunSeconds(2.0);
    EXPECT_EQ(Info().LastRewardWatchedAt, Clock.Now());
    int failed = 0;
    Clock.Advance(29);
    // StartAds has loaded both kinds, so this refusal comes from the 30 s gap, at 29 s, and not
    // from a missing ad; one second later the same call reaches the SDK.
    AdService::I().ShowFullScreenAd([&] { ++failed; }, 1);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(Log().Count("ShowInterstitial"), 0);
    Clock.Advance(1);
    AdService::I().ShowFullScreenAd([&] { ++failed; }, 1);
    EXPECT_EQ(Log().Count("ShowInterstitial"), 1);
}

} // namespace
} // namespace AdsTest
