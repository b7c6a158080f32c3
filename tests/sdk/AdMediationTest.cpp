/*
 * Drives the simulated ad mediation service through start, loads, shows and banners, and checks
 * the exact text and order of the events it raises. The fixture's subscriptions turn callbacks
 * into lines in `got`; a test scripts an outcome, makes a call, runs frames and compares the list.
 * Answers are expected on a later frame, not inside the call, so a check placed before the frames
 * run sees an empty list. A load needs Start first, as one made earlier fails, and a script has to
 * be pushed before the call that uses it.
 */
#include <gtest/gtest.h>

#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "tests/sdk/SdkFixture.h"

using namespace Sdk;

namespace SdkTest {
namespace {

const std::string Key = "sdk-key-0123456789-abcdefghijklmnopqrstuvwxyz";
const std::string Inter = "1a2b3c4d5e6f7a8b";
const std::string Reward = "9f8e7d6c5b4a3f2e";

class AdsTest : public SdkFixture {
protected:
    // `ads` is declared further down but is bound before this body runs, so it can be used here.
    // Subscribing before any Initialize or load means no event is missed. Interstitials get no
    // RevenuePaid recorder, so their payment shows up as an Impression line alone.
    AdsTest() {
        auto& c = ads.Controls();
        c.InitDelay = c.LoadDelay = c.ShowDelay = 0.0;
        // A frame lasts 0.1 s in these tests (a 0.5 s delay ends on the fifth), so an ad is
        // displayed on the first frame after the show and hidden within the next three.
        c.AdSeconds = 0.3;
        c.RewardLabel = "coin";
        c.RewardAmount = 5;
        RecordKind("I.", ads.InterstitialEvents());
        RecordKind("R.", ads.RewardedEvents());
        ads.RewardedEvents().RevenuePaid.Subscribe(
            Owner(), [this](auto& id) { got.push_back("R.RevenuePaid " + id); });
        ads.RewardedEvents().RewardReceived.Subscribe(Owner(), [this](auto& id, auto& label, int amount) {
            got.push_back("R.Reward " + id + " " + label + " " + std::to_string(amount));
        });
        ads.SubscribeImpressions(Owner(), [this](const AdImpression& i) {
            got.push_back(std::string("Impression ") + ToString(i.Format) + " " + i.AdUnitId);
        });
    }
    // The lambdas outlive this call and the callers pass temporaries, so the prefix must be
    // captured by value; a reference would dangle. The prefix keeps the same event of the two
    // kinds apart, as in "I.Loaded" and "R.Loaded".
    void RecordKind(const std::string& p, FullScreenAdEvents& e) {
        e.Loaded.Subscribe(Owner(), [this, p](auto& id) { got.push_back(p + "Loaded " + id); });
        e.LoadFailed.Subscribe(Owner(), [this, p](auto& id, int c) {
            got.push_back(p + "LoadFailed " + id + " " + std::to_string(c));
        });
        e.Displayed.Subscribe(Owner(), [this, p](auto& id) { got.push_back(p + "Displayed " + id); });
        e.Clicked.Subscribe(Owner(), [this, p](auto& id) { got.push_back(p + "Clicked " + id); });
        e.Hidden.Subscribe(Owner(), [this, p](auto& id) { got.push_back(p + "Hidden " + id); });
        e.DisplayFailed.Subscribe(Owner(), [this, p](auto& id, int c) {
            got.push_back(p + "DisplayFailed " + id + " " + std::to_string(c));
        });
    }
    // Runs a single frame, which is enough because the fixture sets InitDelay to zero. The ASSERT
    // returns from this helper and not from the test, and it needs the helper to return void.
    void Start() {
        ads.Initialize();
        h.RunFrames(1);
        ASSERT_TRUE(ads.IsInitialized());
    }
    // Loads both units and forgets the load events.
    void LoadBoth() {
        ads.LoadInterstitial(Inter);
        ads.LoadRewarded(Reward);
        h.RunFrames(1);
        // This also drops events left by an earlier show, so a loop can call LoadBoth once per
        // case and compare the whole list.
        got.clear();
    }

    SimulatedAdMediation& ads = Services::Simulated<SimulatedAdMediation>();
};

TEST_F(AdsTest, StartsOnceAfterItsDelayOrNever) {
    int fired = 0;
    ads.OnSdkInitialized().Subscribe(Owner(), [&] { ++fired; });
    ads.Controls().InitDelay = 0.5;
    ads.Initialize();
    // The repeated call must neither restart the delay nor add a second event: nothing after four
    // frames (0.4 s), one event on the fifth (0.5 s), and still one two seconds later.
    ads.Initialize();
    h.RunFrames(4);
    EXPECT_EQ(fired, 0);
    h.RunFrames(1);
    EXPECT_EQ(fired, 1);
    h.RunSeconds(2);
    EXPECT_EQ(fired, 1);

    Services::Reset();
    auto& never = Services::Simulated<SimulatedAdMediation>();
    never.Controls().InitNever = true;
    never.OnSdkInitialized().Subscribe(Owner(), [&] { ++fired; });
    never.Initialize();
    h.RunSeconds(30);
    // The counter carries on from the first half, so 1 means that the second service raised
    // nothing in 30 seconds.
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(never.IsInitialized());
}

TEST_F(AdsTest, CapturesConsentAndNeverLogsKeysOrUnitIdsInTheClear) {
    ads.SetSdkKey(Key);
    ads.SetHasUserConsent(false);
    ads.SetIsAgeRestrictedUser(false);
    Start();
    ads.CreateBanner(Inter, AdViewPosition::BottomCenter);
    ads.LoadInterstitial(Inter);
    ads.ShowInterstitial(Inter);
    EXPECT_EQ(ads.CapturedConsent(), false);
    EXPECT_EQ(ads.CapturedAgeRestricted(), false);
    // Searches the arguments of every logged call, so a call added above is covered without a
    // check of its own.
    for (auto& e : ads.Log().Entries())
        for (auto& a : e.Args) {
            EXPECT_EQ(a.find(Key), std::string::npos) << e.ToString();
            EXPECT_EQ(a.find(Inter), std::string::npos) << e.ToString();
        }
    // The search above would also pass if the arguments were left out of the log, so these two
    // lines require the masked form itself.
    EXPECT_EQ(ads.Log().Last("SetSdkKey")->Args[0], MaskId(Key));
    EXPECT_EQ(ads.Log().Last("LoadInterstitial")->Args[0], "****7a8b");
}

TEST_F(AdsTest, LoadsAnswerFromTheFillScriptOfTheirKind) {
    Start();
    // Each load takes the next script of its own kind. The first interstitial load fails and the
    // second succeeds, although a rewarded load is made between them.
    ads.InterstitialFills().Push(AdLoadScript::Failed(AdErrorCode::NoFill));
    ads.InterstitialFills().Push(AdLoadScript::Loaded());
    ads.RewardedFills().Push(AdLoadScript::Never());
    ads.LoadInterstitial(Inter);
    ads.LoadRewarded(Reward);
    ads.LoadInterstitial(Inter);
    EXPECT_TRUE(got.empty());
    h.RunFrames(1);
    // The code is written as a number here, which pins the value of AdErrorCode::NoFill as well as
    // the event.
    EXPECT_EQ(got, (std::vector<std::string>{"I.LoadFailed " + Inter + " 204", "I.Loaded " + Inter}));
    EXPECT_TRUE(ads.IsInterstitialReady(Inter));
    h.RunSeconds(10);
    EXPECT_FALSE(ads.IsRewardedReady(Reward)) << "a load scripted never answers";
    // Loads are counted when asked for, whatever comes of them: one of these two failed, and the
    // rewarded one below got no answer.
    EXPECT_EQ(ads.LoadCount(AdFormat::Interstitial), 2);
    EXPECT_EQ(ads.LoadCount(AdFormat::Rewarded), 1);
}

TEST_F(AdsTest, LoadsFailBeforeTheSdkIsReadyAndWhileOffline) {
    ads.LoadInterstitial(Inter);
    h.RunFrames(1);
    Start();
    // Connectivity is switched off on the platform service. The ad service stays initialized, so
    // this load fails with NetworkError and not with NotInitialized.
    Services::Simulated<SimulatedPlatform>().SetReachability(NetworkReachability::None);
    ads.LoadRewarded(Reward);
    h.RunFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{
                       "I.LoadFailed " + Inter + " " + std::to_string(AdErrorCode::NotInitialized),
                       "R.LoadFailed " + Reward + " " + std::to_string(AdErrorCode::NetworkError)}));
}

TEST_F(AdsTest, AWatchedInterstitialIsDisplayedThenPaysThenHidesAndUsesUpItsAd) {
    Start();
    LoadBoth();
    ads.InterstitialShows().Push({InterstitialOutcome::Watched, 0, true});
    ads.ShowInterstitial(Inter);
    // The ad is used up by the call itself, a frame before Displayed arrives.
    EXPECT_FALSE(ads.IsInterstitialReady(Inter));
    EXPECT_TRUE(got.empty());
    h.RunFrames(1);
    // The impression is reported along with the display, while the ad is still playing, and not
    // when it ends.
    EXPECT_EQ(got, (std::vector<std::string>{"I.Displayed " + Inter, "I.Clicked " + Inter,
                                             "Impression Interstitial " + Inter}));
    EXPECT_TRUE(ads.IsShowingFullScreenAd());
    h.RunFrames(3);
    EXPECT_EQ(got.back(), "I.Hidden " + Inter);
    EXPECT_FALSE(ads.IsShowingFullScreenAd());

    got.clear();
    ads.ShowInterstitial(Inter);
    h.RunFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"I.DisplayFailed " + Inter + " " +
                                             std::to_string(AdErrorCode::NotReady)}));
}

TEST_F(AdsTest, RewardedOutcomesGiveTheirEventsInOrder) {
    // The reward comes before Hidden, so a listener acting on Hidden already knows whether it was
    // earned. An ad closed early gives neither revenue nor reward, and the scripted code -77 must
    // come back unchanged in the event.
    struct Case {
        RewardedShowScript Script;
        std::vector<std::string> Events;
    } cases[] = {
        {{RewardedOutcome::WatchedToEnd},
         {"R.Displayed " + Reward, "R.RevenuePaid " + Reward, "Impression Rewarded " + Reward,
          "R.Reward " + Reward + " coin 5", "R.Hidden " + Reward}},
        {{RewardedOutcome::ClosedEarly}, {"R.Displayed " + Reward, "R.Hidden " + Reward}},
        {{RewardedOutcome::DisplayFailed, -77}, {"R.DisplayFailed " + Reward + " -77"}},
        {{RewardedOutcome::NeverDisplayed}, {}},
    };
    Start();
    for (auto& c : cases) {
        // Needed in each pass, because the show before it used up the rewarded ad.
        LoadBoth();
        ads.RewardedShows().Push(c.Script);
        ads.ShowRewarded(Reward);
        h.RunSeconds(1);
        EXPECT_EQ(got, c.Events);
        EXPECT_FALSE(ads.IsRewardedReady(Reward)) << "a show uses up the ad, a failed one too";
    }
}

TEST_F(AdsTest, AnInterstitialClosedEarlyHidesSoonerAndAHungShowAnswersNothing) {
    Start();
    LoadBoth();
    // Ten times the usual length, so that a Hidden within 1.1 s can come from the early close and
    // not from the ad running out.
    ads.Controls().AdSeconds = 3.0;
    ads.InterstitialShows().Push({InterstitialOutcome::ClosedEarly});
    ads.ShowInterstitial(Inter);
    h.RunSeconds(1.1);
    EXPECT_EQ(got.back(), "I.Hidden " + Inter);

    LoadBoth();
    ads.InterstitialShows().Push({InterstitialOutcome::NeverDisplayed});
    ads.ShowInterstitial(Inter);
    // Outlasts the 3 s ad, so one that had really started would have left events by now.
    h.RunSeconds(10.0);
    EXPECT_TRUE(got.empty());
    EXPECT_FALSE(ads.IsShowingFullScreenAd()) << "a later show is not blocked";
    EXPECT_FALSE(ads.IsInterstitialReady(Inter));
}

TEST_F(AdsTest, AShowWhileAnotherPlaysFailsAndKeepsItsAd) {
    Start();
    LoadBoth();
    ads.ShowInterstitial(Inter);
    ads.ShowRewarded(Reward);
    h.RunFrames(1);
    EXPECT_EQ(got.back(), "R.DisplayFailed " + Reward + " " + std::to_string(AdErrorCode::AlreadyShowing));
    // A show refused because another ad is playing keeps its ad, unlike a scripted DisplayFailed,
    // which uses it up.
    EXPECT_TRUE(ads.IsRewardedReady(Reward));
}

TEST_F(AdsTest, ListenersOfAScreenThatHasGoneAreNotCalled) {
    Start();
    auto screen = std::make_unique<Engine::LifeOwner>();
    int heard = 0;
    ads.InterstitialEvents().Loaded.Subscribe(screen->Ref(), [&](auto&) { ++heard; });
    ads.LoadInterstitial(Inter);
    screen.reset(); // the answer is on its way
    h.RunFrames(1);
    EXPECT_EQ(heard, 0);
    // The fixture's own listener on the same event still hears it, which proves that the load was
    // answered and just the dead owner's listener was skipped.
    EXPECT_EQ(got, (std::vector<std::string>{"I.Loaded " + Inter}));
}

TEST_F(AdsTest, BannerAndRectangleCallsAreHarmlessForUnitsNeverCreated) {
    Start();
    ads.ShowMRec("");
    ads.HideMRec("");
    ads.HideBanner(Inter);
    EXPECT_FALSE(ads.IsMRecShown(""));
    ads.CreateBanner(Inter, AdViewPosition::BottomCenter);
    // Creating a banner leaves it hidden until ShowBanner is called.
    EXPECT_FALSE(ads.IsBannerShown(Inter));
    ads.ShowBanner(Inter);
    EXPECT_TRUE(ads.IsBannerShown(Inter));
    ads.HideBanner(Inter);
    EXPECT_FALSE(ads.IsBannerShown(Inter));
    EXPECT_EQ(ads.Log().Last("ShowMRec")->Args, std::vector<std::string>{""});
}

// The ad screen of a desktop run: the player's close button ends the ad.
struct FakeAdScreen : IAdScreen {
    // Refers to the fixture's list, so screen calls and ad events fall into one common order. The
    // list must outlive the screen.
    std::vector<std::string>& Got;
    AdScreenCallbacks Callbacks;
    explicit FakeAdScreen(std::vector<std::string>& got) : Got(got) {}
    void Show(const AdScreenRequest& r, AdScreenCallbacks c) override {
        Got.push_back(std::string("Screen.Show ") + ToString(r.Format));
        // Kept so that a test can press close at a moment of its choosing, after Show has
        // returned.
        Callbacks = std::move(c);
    }
    void MarkRewardEarned() override { Got.push_back("Screen.Earned"); }
    void Hide() override { Got.push_back("Screen.Hide"); }
};

TEST_F(AdsTest, WithAScreenThePlayerClosesTheAdAndEarnsTheRewardOnlyAfterItPlayed) {
    auto screen = std::make_shared<FakeAdScreen>(got);
    ads.SetScreen(screen);
    Start();
    LoadBoth();
    ads.ShowRewarded(Reward);
    h.RunFrames(1);
    screen->Callbacks.OnClose(); // before the ad has played
    EXPECT_EQ(got.back(), "Screen.Show Rewarded") << "answers to the press come on the next frame";
    h.RunSeconds(1);
    // One frame into a 0.3 s ad is too early: the list holds no revenue, impression or reward.
    EXPECT_EQ(got, (std::vector<std::string>{"R.Displayed " + Reward, "Screen.Show Rewarded", "Screen.Hide",
                                             "R.Hidden " + Reward}));

    LoadBoth();
    ads.ShowRewarded(Reward);
    // With a screen set, the end of the playing time earns the reward but does not hide the ad;
    // that waits for OnClose.
    h.RunSeconds(1);
    EXPECT_EQ(got.back(), "Screen.Earned");
    EXPECT_TRUE(ads.IsShowingFullScreenAd()) << "stays until closed";
    screen->Callbacks.OnClose();
    h.RunFrames(1);
    EXPECT_EQ(got.back(), "R.Hidden " + Reward);
    EXPECT_EQ(std::count(got.begin(), got.end(), "R.Reward " + Reward + " coin 5"), 1);
}

} // namespace
} // namespace SdkTest
