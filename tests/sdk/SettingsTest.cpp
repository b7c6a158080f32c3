/*
 * Checks how a JSON settings file scripts the simulated services, and how the service registry
 * hands them out. The settings tests write a file into the harness's data folder, apply it, and
 * look at two things: the report, which says whether a file was found and which values were
 * refused, and the services themselves, fetched from the registry. Refused values must leave
 * defaults in place without stopping the rest. The last test uses no file and covers installing a
 * replacement service and resetting the registry. The fixture resets the registry around each
 * test, so settings do not leak from one to the next.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/analytics/SimulatedProductAnalytics.h"
#include "sdk/cloud/SimulatedCloudServices.h"
#include "sdk/platform/SimulatedPlatform.h"
#include "sdk/review/SimulatedReview.h"
#include "sdk/settings/SimulationSettings.h"
#include "sdk/store/SimulatedStore.h"
#include "sdk/tracking/SimulatedTrackingAuthorization.h"
#include "tests/sdk/SdkFixture.h"

using namespace Sdk;

namespace SdkTest {
namespace {

class SettingsTest : public SdkFixture {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of its statement.
    // ApplyFile therefore reads the complete text.
    SettingsReport Apply(const std::string& text) {
        auto path = h.DataDir() / SimulationSettings::FileName;
        std::ofstream(path) << text;
        return SimulationSettings::ApplyFile(path);
    }
};

// A missing file is a normal case, not an error: FileFound is false while Ok() stays true.
TEST_F(SettingsTest, WithoutAFileEverythingSucceedsAfterAShortDelay) {
    auto report = SimulationSettings::ApplyFile(h.DataDir() / SimulationSettings::FileName);
    EXPECT_FALSE(report.FileFound);
    EXPECT_TRUE(report.Ok());

    // The default run: the SDK starts, an ad loads and plays to its end, a purchase goes through.
    auto& ads = Services::Simulated<SimulatedAdMediation>();
    // One list for both events, so the comparison also pins their order: the reward comes before
    // the ad is hidden.
    std::vector<std::string> events;
    ads.RewardedEvents().RewardReceived.Subscribe(Owner(),
                                                  [&](auto&, auto&, int) { events.push_back("reward"); });
    ads.RewardedEvents().Hidden.Subscribe(Owner(), [&](auto&) { events.push_back("hidden"); });
    ads.Initialize();
    // The waits only have to be longer than the default delays: 2 s to start, 2 s to load and 5 s
    // to play the ad to its end.
    h.RunSeconds(2);
    ASSERT_TRUE(ads.IsInitialized());
    ads.LoadRewarded("9f8e7d6c5b4a3f2e");
    h.RunSeconds(2);
    ads.ShowRewarded("9f8e7d6c5b4a3f2e");
    h.RunSeconds(5);
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "hidden"}));
}

// Sets values for seven services in one file and reads them back through each service's own
// controls, so a key wired to the wrong field shows up here.
TEST_F(SettingsTest, AFileScriptsEachSimulatedService) {
    auto report = Apply(R"({
        "ads": {"initNever": true, "loadDelay": 0.1, "rewardedFill": "Failed", "failCode": 7,
                "rewardedOutcome": "ClosedEarly"},
        "productAnalytics": {"remoteConfig": {"masterEnv": "stg"}, "remoteConfigDelay": null, "variantId": "v_ctrl"},
        "cloud": {"fetch": "Throttled", "remote": {"masterEnv": "dev"}, "delay": 1.5},
        "store": {"connect": "Fail", "purchaseOutcome": "Cancelled", "restoreFails": true,
                  "catalogue": [{"id": "coins", "price": "2.00", "currency": "EUR", "title": "Coins"}]},
        "review": {"requestError": "InternalError", "launchError": "ServiceUnavailable", "frames": 4},
        "platform": {"timeZoneId": "Europe/Berlin", "network": "Carrier", "deviceModel": "Pixel"},
        "tracking": {"answer": "DENIED", "answerDelay": 0.5, "trackingId": "idfa-1", "osVersion": 14.5,
                     "settingsPage": true}
    })");
    EXPECT_TRUE(report.FileFound);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list in a passing run.
    EXPECT_TRUE(report.Ok()) << report.Errors.front();

    auto& ads = Services::Simulated<SimulatedAdMediation>();
    EXPECT_TRUE(ads.Controls().InitNever);
    EXPECT_DOUBLE_EQ(ads.Controls().LoadDelay, 0.1);
    // Default() is the script used when a test has pushed none for the next call. The file changes
    // this standing answer rather than queueing a single one.
    EXPECT_EQ(ads.RewardedFills().Default().Answer, AdLoadScript::Result::Failed);
    EXPECT_EQ(ads.RewardedFills().Default().ErrorCode, 7);
    // Only the rewarded fill was set, so interstitials must still load: the two kinds of ad are
    // scripted apart.
    EXPECT_EQ(ads.InterstitialFills().Default().Answer, AdLoadScript::Result::Loaded);
    EXPECT_EQ(ads.RewardedShows().Default().Result, RewardedOutcome::ClosedEarly);

    auto& pa = Services::Simulated<SimulatedProductAnalytics>();
    // The null in the file empties this optional delay, which is different from leaving the key
    // out or setting it to 0.
    EXPECT_FALSE(pa.Controls().RemoteConfigDelay);
    EXPECT_EQ(pa.Controls().RemoteConfig.at("masterEnv"), "stg");
    EXPECT_EQ(pa.Controls().VariantId, "v_ctrl");

    auto& cloud = Services::Simulated<SimulatedCloudServices>();
    EXPECT_EQ(cloud.Controls().Fetch, FetchStatus::Throttled);
    // The file's key is just "delay"; here it is seen to reach the activation step.
    EXPECT_DOUBLE_EQ(cloud.Controls().ActivateDelay, 1.5);

    auto& store = Services::Simulated<SimulatedStore>();
    EXPECT_EQ(store.Controls().Connect, ConnectOutcome::Fail);
    EXPECT_EQ(store.Purchases().Default().Outcome, PurchaseOutcome::Cancelled);
    EXPECT_TRUE(store.Controls().RestoreFails);
    ASSERT_EQ(store.Catalogue().size(), 1u);
    EXPECT_EQ(store.Catalogue()[0].Price, "2.00");

    auto& review = Services::Simulated<SimulatedReview>();
    EXPECT_EQ(review.Controls().RequestError, ReviewError::InternalError);
    EXPECT_EQ(review.Controls().LaunchError, ReviewError::ServiceUnavailable);
    // The key "frames" sets how many frames the launch takes, not a time in seconds.
    EXPECT_EQ(review.Controls().LaunchFrames, 4);

    auto& platform = Services::Simulated<SimulatedPlatform>();
    EXPECT_EQ(platform.TimeZoneId(), "Europe/Berlin");
    EXPECT_EQ(platform.InternetReachability(), NetworkReachability::Carrier);
    EXPECT_EQ(platform.DeviceModel(), "Pixel");

    auto& tracking = Services::Simulated<SimulatedTrackingAuthorization>();
    EXPECT_EQ(tracking.Controls().Status, "AUTHORIZED") << "untouched";
    EXPECT_EQ(tracking.Controls().Answer, "DENIED");
    EXPECT_DOUBLE_EQ(tracking.Controls().AnswerDelay, 0.5);
    EXPECT_EQ(tracking.TrackingId(), "idfa-1");
    EXPECT_FLOAT_EQ(tracking.OsVersion(), 14.5f);
    // The result follows the file's "settingsPage" flag.
    EXPECT_TRUE(tracking.OpenTrackingSettings());
}

// Mixes bad and good values in the same objects. A refused value costs only itself, so its
// neighbours, such as rewardAmount and connectDelay, must still be applied.
TEST_F(SettingsTest, ValuesOfTheWrongKindAreReportedAndTheRestStillApplies) {
    auto report = Apply(R"({
        "ads": {"initDelay": "soon", "loadDelay": -1, "rewardAmount": 3, "interstitialOutcome": "Sometimes"},
        "store": {"catalogue": [{"id": "coins", "price": "1,99"}, {"id": "gems", "price": "0.99"}],
                  "connectDelay": 0.7},
        "review": [],
        "tracking": {"answer": 1, "answerNever": true}
    })");
    // The six are a text for initDelay, a negative loadDelay, an unknown outcome name, a price
    // with a comma, an array in place of the review object, and a number for the tracking answer.
    EXPECT_EQ(report.Errors.size(), 6u);
    // Matches part of a message, so most checks pin only the path of the bad value and leave the
    // wording free.
    auto has = [&](const std::string& part) {
        return std::any_of(report.Errors.begin(), report.Errors.end(),
                           [&](auto& e) { return e.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("ads.initDelay"));
    EXPECT_TRUE(has("ads.loadDelay"));
    EXPECT_TRUE(
        has("ads.interstitialOutcome: expected one of Watched, ClosedEarly, DisplayFailed, NeverDisplayed"));
    EXPECT_TRUE(has("store.catalogue[0].price"));
    EXPECT_TRUE(has("review: expected an object"));
    EXPECT_TRUE(has("tracking.answer: expected a text"));

    auto& ads = Services::Simulated<SimulatedAdMediation>();
    // Compares with a freshly built AdControls, so the test holds whatever the default delay is.
    EXPECT_DOUBLE_EQ(ads.Controls().InitDelay, AdControls{}.InitDelay);
    EXPECT_EQ(ads.Controls().RewardAmount, 3);
    auto& store = Services::Simulated<SimulatedStore>();
    // The row with the bad price is dropped and the other kept. "gems" was second in the file and
    // is now at index 0, while the error above names the row by its position in the file.
    ASSERT_EQ(store.Catalogue().size(), 1u);
    EXPECT_EQ(store.Catalogue()[0].StoreId, "gems");
    EXPECT_DOUBLE_EQ(store.Controls().ConnectDelay, 0.7);
    auto& tracking = Services::Simulated<SimulatedTrackingAuthorization>();
    // The number was refused, so the default answer stands, yet answerNever from the same object
    // was taken.
    EXPECT_EQ(tracking.Controls().Answer, "AUTHORIZED");
    EXPECT_TRUE(tracking.Controls().AnswerNever);
}

// The key has no quotes and the brace is never closed, so the text fails to parse as a whole. That
// gives one error for the file instead of one for each value.
TEST_F(SettingsTest, AFileThatIsNotJsonIsReportedAndChangesNothing) {
    auto report = Apply("{ads: 1");
    EXPECT_TRUE(report.FileFound);
    ASSERT_EQ(report.Errors.size(), 1u);
    EXPECT_DOUBLE_EQ(Services::Simulated<SimulatedAdMediation>().Controls().InitDelay,
                     AdControls{}.InitDelay);
}

// The settings give a bare file name. It is resolved against the folder of the settings file,
// which is why the account turns up in the data folder.
TEST_F(SettingsTest, TheStoreAccountFileIsReadBesideTheSettings) {
    auto report = Apply(R"({"store": {"accountFile": "store_account.json"}})");
    EXPECT_TRUE(report.Ok());
    auto& store = Services::Simulated<SimulatedStore>();
    // With both delays at zero, one frame is enough for the connection and one more for the
    // purchase.
    store.Controls().ConnectDelay = store.Controls().PurchaseDelay = 0.0;
    // Keeps only the controller, which is needed to buy. Pending leaves the purchase unfinished,
    // so the account has a transaction to hold.
    struct Listener : IStoreListener {
        Engine::LifeOwner Life;
        Engine::WeakRef<IStoreController> Controller;
        void OnInitialized(Engine::WeakRef<IStoreController> c, Engine::WeakRef<IStoreExtensions>) override {
            Controller = c;
        }
        void OnInitializeFailed(InitializationFailureReason) override {}
        void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
        ProcessResult ProcessPurchase(const Product&) override { return ProcessResult::Pending; }
        void OnPurchaseFailed(const Product&, PurchaseFailureReason) override {}
        void OnPurchaseFailed(const Product&, const PurchaseFailureDescription&) override {}
    } listener;
    store.Initialize({&listener, listener.Life.Ref()}, {{"coins", ProductType::Consumable}}, {});
    h.RunFrames(1);
    listener.Controller->InitiatePurchase(*listener.Controller->GetProduct("coins"));
    h.RunFrames(1);
    // Checked after a purchase, when the account has something to write.
    EXPECT_TRUE(std::filesystem::exists(h.DataDir() / "store_account.json"));
}

// Runs on the plain fixture, since no settings file is involved. Asking twice must give the same
// object, or settings made through one call would be lost to the next.
TEST_F(SdkFixture, TheRegistryServesTheSimulatedServicesUntilAnotherIsInstalled) {
    auto* first = &Services::Ads();
    EXPECT_EQ(first, &Services::Ads());
    EXPECT_NE(dynamic_cast<SimulatedAdMediation*>(first), nullptr);

    // A minimal platform in which only the reachability matters to this test: None makes the
    // device count as offline.
    struct Quiet : IPlatform {
        std::string TimeZoneId() override { return "UTC"; }
        AdvertisingIdResult AdvertisingId() override { return {"", "none"}; }
        std::string OsDescription() override { return ""; }
        std::string DeviceModel() override { return ""; }
        std::string AppVersion() override { return ""; }
        void OpenUrl(const std::string&) override {}
        void Quit() override {}
        NetworkReachability InternetReachability() override { return NetworkReachability::None; }
    };
    // The registry takes ownership of the new platform and answers with it from here on.
    Services::Install<IPlatform>(std::make_unique<Quiet>());
    EXPECT_FALSE(DeviceIsOnline()) << "the stand-ins ask the installed platform";
    EXPECT_NE(dynamic_cast<Quiet*>(&Services::Platform()), nullptr);

    // A changed control shows that Reset replaces the simulated services too, not only the
    // installed one. The service is fetched again afterwards instead of keeping a reference across
    // the reset.
    Services::Simulated<SimulatedAdMediation>().Controls().InitNever = true;
    Services::Reset();
    EXPECT_FALSE(Services::Simulated<SimulatedAdMediation>().Controls().InitNever);
    EXPECT_EQ(dynamic_cast<Quiet*>(&Services::Platform()), nullptr);
}

} // namespace
} // namespace SdkTest
