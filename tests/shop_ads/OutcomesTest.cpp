// Every end of a full-screen ad on the simulated SDK: what the caller hears (success, failure, once) and the
// music and effect volumes, muted while the ad is up and back afterwards whatever the end.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "tests/shop_ads/AdsFixture.h"

namespace AdsTest {
namespace {

using Sdk::AdLoadScript;
using Sdk::InterstitialOutcome;
using Sdk::RewardedOutcome;

enum class Kind { Interstitial, Rewarded };

struct Outcome {
    const char* Name;
    Kind Ad;
    // A failed fill leaves no ad ready; otherwise the show plays this way.
    bool Ready;
    std::optional<InterstitialOutcome> Interstitial;
    std::optional<RewardedOutcome> Rewarded;
    int Successes, Failures;
    bool Mutes;
    // When the caller hears, in seconds after the request.
    double AnsweredBy;
    bool Stamps;
};

void PrintTo(const Outcome& o, std::ostream* os) {
    *os << o.Name;
}

class Outcomes : public AdsFixture, public ::testing::WithParamInterface<Outcome> {};

TEST_P(Outcomes, TheCallerHearsOnceAndTheSoundComesBack) {
    const auto& c = GetParam();
    if (!c.Ready) {
        Ads().InterstitialFills().Push(AdLoadScript::Failed());
        Ads().RewardedFills().Push(AdLoadScript::Failed());
    }
    StartAds();
    if (c.Interstitial)
        Ads().InterstitialShows().Push({*c.Interstitial});
    if (c.Rewarded)
        Ads().RewardedShows().Push({*c.Rewarded});
    // The reload after this ad fails: a late load failure must not reach this request.
    Ads().InterstitialFills().Push(AdLoadScript::Failed());
    Ads().RewardedFills().Push(AdLoadScript::Failed());

    int successes = 0, failures = 0, willShows = 0;
    bool mutedAtWillShow = false;
    auto onSuccess = [&] { ++successes; };
    auto onFailed = [&] { ++failures; };
    auto onWillShow = [&] {
        ++willShows;
        mutedAtWillShow = Muted();
    };
    const auto requestedAt = Clock.Now();
    if (c.Ad == Kind::Interstitial)
        AdService::I().ShowFullScreenAd(onSuccess, onFailed, onWillShow, 1);
    else
        AdService::I().ShowRewardVideoAd(onSuccess, onFailed, onWillShow);

    bool mutedWhileUp = false;
    bool advanced = false;
    double answeredAfter = -1.0;
    for (double t = 0.0; t < 12.0; t += H().FrameSeconds()) {
        mutedWhileUp = mutedWhileUp || (Ads().IsShowingFullScreenAd() && Muted());
        if (answeredAfter < 0 && successes + failures > 0)
            answeredAfter = t;
        if (t >= 0.2 && !advanced) {
            advanced = true;
            Clock.Advance(5); // the game clock moves on before the close
        }
        H().RunFrames(1);
    }
    H().RunSeconds(140.0); // reloads fail and retry meanwhile

    EXPECT_EQ(successes, c.Successes);
    EXPECT_EQ(failures, c.Failures);
    EXPECT_EQ(willShows, c.Mutes ? 1 : 0);
    EXPECT_EQ(mutedAtWillShow, c.Mutes);
    EXPECT_TRUE(Restored()) << "music " << Audio->BgmVolume << ", effects " << Audio->SeVolume;
    EXPECT_GE(answeredAfter, 0.0);
    EXPECT_LE(answeredAfter, c.AnsweredBy);
    const auto stamp =
        c.Ad == Kind::Interstitial ? Info().LastFullScreenAdWatchedAt : Info().LastRewardWatchedAt;
    EXPECT_EQ(stamp, c.Stamps ? requestedAt + 5 : 0) << "stamped at the close";
    EXPECT_EQ(mutedWhileUp, c.Stamps) << "silent while the ad is up";
}

const Outcome Cases[] = {
    {"InterstitialWatched",
     Kind::Interstitial,
     true,
     InterstitialOutcome::Watched,
     {},
     1,
     0,
     true,
     1.2,
     true},
    {"InterstitialClosedEarly",
     Kind::Interstitial,
     true,
     InterstitialOutcome::ClosedEarly,
     {},
     1,
     0,
     true,
     1.2,
     true},
    {"InterstitialDisplayFailed",
     Kind::Interstitial,
     true,
     InterstitialOutcome::DisplayFailed,
     {},
     0,
     1,
     true,
     0.1,
     false},
    {"InterstitialNotReady", Kind::Interstitial, false, {}, {}, 0, 1, false, 0.0, false},
    {"InterstitialTimedOut",
     Kind::Interstitial,
     true,
     InterstitialOutcome::NeverDisplayed,
     {},
     0,
     1,
     true,
     10.1,
     false},
    {"RewardedWatched", Kind::Rewarded, true, {}, RewardedOutcome::WatchedToEnd, 1, 0, true, 1.2, true},
    {"RewardedClosedEarly", Kind::Rewarded, true, {}, RewardedOutcome::ClosedEarly, 0, 1, true, 1.2, true},
    {"RewardedDisplayFailed",
     Kind::Rewarded,
     true,
     {},
     RewardedOutcome::DisplayFailed,
     0,
     1,
     true,
     0.1,
     false},
    {"RewardedNotReady", Kind::Rewarded, false, {}, {}, 0, 1, false, 0.0, false},
    {"RewardedTimedOut", Kind::Rewarded, true, {}, RewardedOutcome::NeverDisplayed, 0, 1, true, 10.1, false},
};

INSTANTIATE_TEST_SUITE_P(EveryEnd, Outcomes, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace AdsTest
