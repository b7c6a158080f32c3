/*
 * Checks what the simulated product analytics, cloud and attribution services record, what they
 * answer and when. The analytics tests script a remote configuration and its delay before
 * Initialize, then step frames up to the moment it arrives. The cloud tests go through fetch,
 * activate and read in that order, because a fetched value is not visible before activation. One
 * test joins the ad, analytics and attribution services to follow a single impression into both
 * recorders.
 */
#include <gtest/gtest.h>

#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/analytics/SimulatedProductAnalytics.h"
#include "sdk/attribution/SimulatedAttribution.h"
#include "sdk/cloud/SimulatedCloudServices.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "tests/sdk/SdkFixture.h"

using namespace Sdk;

namespace SdkTest {
namespace {

class ProductAnalyticsTest : public SdkFixture {
protected:
    SimulatedProductAnalytics& pa = Services::Simulated<SimulatedProductAnalytics>();
};

TEST_F(ProductAnalyticsTest, RemoteConfigurationBecomesReadyAtItsTimeAndAnswersFallbacksUntilThen) {
    // The scripted value differs from the fallback "prd" used below, so each read shows which of
    // the two it came from.
    pa.Controls().RemoteConfig = {{"masterEnv", "stg"}};
    pa.Controls().RemoteConfigDelay = 0.5;
    int updates = 0;
    pa.OnRemoteConfigsUpdated().Subscribe(Owner(), [&] { ++updates; });
    pa.Initialize();
    // Four frames of 0.1 s stop just short of the 0.5 s delay; the fifth reaches it.
    h.RunFrames(4);
    EXPECT_FALSE(pa.IsRemoteConfigsReady());
    EXPECT_EQ(pa.GetRemoteConfigValue("masterEnv", "prd"), "prd");
    h.RunFrames(1);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(pa.IsRemoteConfigsReady());
    EXPECT_EQ(pa.GetRemoteConfigValue("masterEnv", "prd"), "stg");
    // A key missing from the configuration gives the caller's fallback even when the configuration
    // is ready.
    EXPECT_EQ(pa.GetRemoteConfigValue("absent", "fallback"), "fallback");
}

TEST_F(ProductAnalyticsTest, ARemoteConfigurationScriptedNeverStaysNotReady) {
    // An empty delay means that the configuration does not arrive at all.
    pa.Controls().RemoteConfigDelay.reset();
    int updates = 0;
    pa.OnRemoteConfigsUpdated().Subscribe(Owner(), [&] { ++updates; });
    pa.Initialize();
    h.RunSeconds(30);
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(pa.IsRemoteConfigsReady());
}

TEST_F(ProductAnalyticsTest, RecordsEventsInOrderTheDimensionsAndTheVariant) {
    pa.Controls().VariantId = "exp_ctrl_1";
    pa.DesignEvent("InGame_Start:5");
    pa.DesignEvent("Purchase:3", 2.0);
    pa.DesignEvent("Unique_InGame_Start:5");
    pa.SetCustomDimension01("prd");
    pa.SetCustomDimension02("prdCtrl");
    // An event sent without a value is recorded with nullopt, which keeps it apart from one sent
    // with a number, zero included.
    EXPECT_EQ(pa.Events(), (std::vector<DesignEventRecord>{{"InGame_Start:5", std::nullopt},
                                                           {"Purchase:3", 2.0},
                                                           {"Unique_InGame_Start:5", std::nullopt}}));
    EXPECT_EQ(pa.CustomDimension01(), "prd");
    EXPECT_EQ(pa.CustomDimension02(), "prdCtrl");
    EXPECT_EQ(pa.GetABTestVariantId(), "exp_ctrl_1");
}

TEST_F(ProductAnalyticsTest, AnalyticsAndAttributionBothHearEachAdImpressionOnce) {
    auto& ads = Services::Simulated<SimulatedAdMediation>();
    ads.Controls().InitDelay = ads.Controls().LoadDelay = 0.0;
    ads.Controls().AdSeconds = 0.1;
    auto& attribution = Services::Simulated<SimulatedAttribution>();
    pa.SubscribeToAdImpressions();
    // The second subscription must not add a second listener, or the single impression below would
    // be recorded twice.
    pa.SubscribeToAdImpressions();
    attribution.SubscribeAdImpressions();
    ads.Initialize();
    // The frames between the calls matter: a load needs the finished initialization, and a show
    // needs the finished load.
    h.RunFrames(1);
    ads.LoadInterstitial("1a2b3c4d5e6f7a8b");
    h.RunFrames(1);
    ads.ShowInterstitial("1a2b3c4d5e6f7a8b");
    h.RunFrames(3);
    // An ASSERT, because the next line indexes the first element.
    ASSERT_EQ(pa.Impressions().size(), 1u);
    EXPECT_EQ(pa.Impressions()[0].Format, AdFormat::Interstitial);
    EXPECT_EQ(attribution.Impressions().size(), 1u);
    EXPECT_EQ(pa.Log().Last("AdImpression")->Args[0], "****7a8b");
}

// The remote value "dev" and the default "prd" differ on purpose, so that a read tells which
// source answered.
class CloudTest : public SdkFixture {
protected:
    CloudTest() {
        cloud.Controls().Remote = {{"masterEnv", "dev"}};
        cloud.SetDefaults({{"masterEnv", "prd"}});
    }
    // The callback writes to a local variable, so the answer has to arrive within the second run
    // here. A missing answer is returned as Failure, which makes a test that expects Success or
    // Throttled fail instead of reading an empty optional.
    FetchStatus FetchAndWait() {
        std::optional<FetchStatus> status;
        cloud.Fetch(0, Owner(), [&](FetchStatus s) { status = s; });
        EXPECT_FALSE(status) << "never inside the call";
        h.RunSeconds(1);
        return status.value_or(FetchStatus::Failure);
    }
    void ActivateAndWait() {
        bool done = false;
        cloud.Activate(Owner(), [&] { done = true; });
        h.RunSeconds(1);
        EXPECT_TRUE(done);
    }
    SimulatedCloudServices& cloud = Services::Simulated<SimulatedCloudServices>();
};

TEST_F(CloudTest, DependencyCheckAnswersTheScriptedStatus) {
    for (auto status : {DependencyStatus::Available, DependencyStatus::UnavailableUpdateRequired}) {
        cloud.Controls().Dependencies = status;
        // This local hides the fixture's list of the same name.
        std::optional<DependencyStatus> got;
        cloud.CheckAndFixDependencies(Owner(), [&](DependencyStatus s) { got = s; });
        h.RunSeconds(1);
        EXPECT_EQ(got, status);
    }
}

TEST_F(CloudTest, FetchedValuesCountOnlyOnceActivatedAndDefaultsFillTheRest) {
    EXPECT_EQ(FetchAndWait(), FetchStatus::Success);
    // Read between fetch and activation: the fetch succeeded, yet the default still answers.
    EXPECT_EQ(cloud.GetString("masterEnv"), "prd");
    ActivateAndWait();
    EXPECT_EQ(cloud.GetString("masterEnv"), "dev");
    EXPECT_EQ(cloud.GetString("absent"), "");
}

TEST_F(CloudTest, FailedThrottledAndOfflineFetchesLeaveTheDefaults) {
    cloud.Controls().Fetch = FetchStatus::Throttled;
    EXPECT_EQ(FetchAndWait(), FetchStatus::Throttled);
    // Scripted back to success, so that the next failure can come from being offline alone.
    cloud.Controls().Fetch = FetchStatus::Success;
    Services::Simulated<SimulatedPlatform>().SetReachability(NetworkReachability::None);
    EXPECT_EQ(FetchAndWait(), FetchStatus::Failure);
    // Activation still answers when no fetch has succeeded, but it has nothing to apply, so the
    // default stays.
    ActivateAndWait();
    EXPECT_EQ(cloud.GetString("masterEnv"), "prd");
}

TEST_F(CloudTest, ACallbackWhoseOwnerHasGoneIsDropped) {
    bool called = false;
    cloud.Fetch(0, Owner(), [&](FetchStatus) { called = true; });
    cloud.GetInstallationToken(Owner(), [&](const std::string&) { called = true; });
    // Ends the owner while both answers are on their way. The service and `called` live on, so a
    // callback that was not dropped would be noticed.
    owner.reset();
    h.RunSeconds(2);
    EXPECT_FALSE(called);
}

TEST_F(CloudTest, RecordsEventsPropertiesAndGivesAStableToken) {
    cloud.LogEvent("Ads_Interstitial");
    cloud.SetUserProperty("target_master", "prd");
    cloud.SetUserProperty("target_master", "stg");
    std::vector<std::string> tokens;
    // Both requests are posted before any frame runs. The token's text is not pinned; it must just
    // be non-empty and the same both times.
    for (int i = 0; i < 2; ++i)
        cloud.GetInstallationToken(Owner(), [&](const std::string& t) { tokens.push_back(t); });
    h.RunSeconds(1);
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_FALSE(tokens[0].empty());
    EXPECT_EQ(tokens[0], tokens[1]);
    EXPECT_EQ(cloud.Events(), std::vector<std::string>{"Ads_Interstitial"});
    // Setting a property again replaces its value, whereas events pile up in a list.
    EXPECT_EQ(cloud.UserProperties().at("target_master"), "stg");
}

TEST_F(SdkFixture, AttributionLogsItsKeyMaskedAndRecordsEventsAndTransactions) {
    auto& attribution = Services::Simulated<SimulatedAttribution>();
    const std::string key = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
    // Connect is called on what GetInstance returns, yet both calls must appear in the one log
    // checked below.
    attribution.GetInstance(key).Connect();
    attribution.SendEvent("Stage_Clear_10");
    attribution.Transaction("coin_pack", "USD", 1, 1.99, std::nullopt, "{\"orderId\":1}", "SIGN");
    EXPECT_TRUE(attribution.IsConnected());
    EXPECT_EQ(attribution.Log().Names(),
              (std::vector<std::string>{"GetInstance", "Connect", "SendEvent", "Transaction"}));
    EXPECT_EQ(attribution.Log().Entries()[0].Args[0], "****2345");
    // Counting from zero, argument 4 is the optional one after product, currency, quantity and
    // price; left empty, it is logged as "null" and keeps its place.
    EXPECT_EQ(attribution.Log().Last("Transaction")->Args[4], "null");
    ASSERT_EQ(attribution.Transactions().size(), 1u);
    EXPECT_EQ(attribution.Transactions()[0].Signature, "SIGN");
    EXPECT_EQ(attribution.Events(), std::vector<std::string>{"Stage_Clear_10"});
}

} // namespace
} // namespace SdkTest
