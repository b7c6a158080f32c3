/*
 * Drives the simulated ad screen and the purchase sheet as a player would, with a headless
 * renderer in place of a window. The fixture hands both screens to their simulated services. A
 * test then starts an ad or a purchase through the service, runs frames so the screen appears,
 * finds objects by name under the screen's root and taps them. What comes back through events or
 * the store listener is logged in got and compared as text. Screens and services move only while
 * frames run, so each step is followed by some frames before its result is checked.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "sdk/screens/SimulatedAdScreen.h"
#include "sdk/screens/SimulatedPurchaseSheet.h"
#include "sdk/store/SimulatedStore.h"
#include "tests/sdk/SdkFixture.h"
#include "tests/support/TestFolders.h"

using namespace Sdk;

namespace SdkTest {
namespace {

// Searches depth first and returns the first match. The root itself is never matched, only what
// lies below it. A null root gives null, so a missing parent needs no check by the caller.
Engine::GameObject* Child(Engine::GameObject* root, const std::string& name) {
    if (!root)
        return nullptr;
    for (auto* t : root->GetTransform().Children()) {
        auto& go = t->GetGameObject();
        if (go.Name() == name)
            return &go;
        if (auto* found = Child(&go, name))
            return found;
    }
    return nullptr;
}

std::string TextOf(Engine::GameObject* root, const std::string& name) {
    auto* go = Child(root, name);
    auto* text = go ? go->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
}

// Screens drawn headless; each test saves a screenshot under the build folder to look at.
class ScreensTest : public SdkFixture {
protected:
    // The two screens are declared below with initializers, which run before this body, so
    // SetScreen and SetPurchaseSheet receive objects that already exist.
    ScreensTest() {
        h.Runtime().GetSystem<Engine::RenderSystem>().AttachBackend(
            Engine::CreateHeadlessBackend({540, 960}));
        h.Runtime().GetSystem<Engine::UiSystem>();
        h.LoadScene("Home", [](Engine::Scene&) {});
        Services::Simulated<SimulatedAdMediation>().SetScreen(adScreen);
        Services::Simulated<SimulatedStore>().SetPurchaseSheet(sheet);
    }
    std::shared_ptr<SimulatedAdScreen> adScreen = std::make_shared<SimulatedAdScreen>();
    std::shared_ptr<SimulatedPurchaseSheet> sheet = std::make_shared<SimulatedPurchaseSheet>();
    // The old picture is deleted first, so a file found afterwards was written by this run. The
    // request is served by the one frame that follows, which also moves the clock on by 0.1 s.
    std::filesystem::path Shot(const std::string& name) {
        auto file = TestSupport::OutputDir("screenshots") / (name + ".png");
        std::filesystem::remove(file);
        auto& render = h.Runtime().GetSystem<Engine::RenderSystem>();
        render.RequestScreenshot(file);
        h.RunFrames(1);
        EXPECT_TRUE(render.LastScreenshotSaved());
        return file;
    }
    // The assertions leave only this function, not the calling test. Three frames follow the tap
    // so that the screen and its service can react before the caller checks.
    void Tap(Engine::GameObject* target) {
        ASSERT_NE(target, nullptr);
        ASSERT_TRUE(h.Runtime().GetSystem<Engine::EventSystem>().TapObject(*target));
        h.RunFrames(3);
    }
};

TEST_F(ScreensTest, TheSimulatedAdCountsDownAndItsCloseButtonEndsIt) {
    auto& ads = Services::Simulated<SimulatedAdMediation>();
    // Even with no delay an answer needs a frame, hence the single frame after Initialize and
    // after LoadInterstitial.
    ads.Controls().InitDelay = ads.Controls().LoadDelay = 0.0;
    ads.Controls().AdSeconds = 3.0;
    ads.InterstitialEvents().Hidden.Subscribe(Owner(), [this](auto&) { got.push_back("hidden"); });
    ads.InterstitialEvents().Clicked.Subscribe(Owner(), [this](auto&) { got.push_back("clicked"); });
    ads.Initialize();
    h.RunFrames(1);
    ads.LoadInterstitial("1a2b3c4d5e6f7a8b");
    h.RunFrames(1);
    ads.ShowInterstitial("1a2b3c4d5e6f7a8b");
    // Eleven frames are 1.1 s of a 3 s ad. About 1.9 s remain, which the countdown shows as 2.
    h.RunFrames(11);
    auto* root = adScreen->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(TextOf(root, "Status"), "Ad ends in 2");
    auto file = Shot("sdk_simulated_interstitial");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;

    // A tap on the ad reports a click and nothing else: no "hidden" may follow, because the ad
    // stays open.
    Tap(Child(root, "Creative"));
    EXPECT_EQ(got, std::vector<std::string>{"clicked"});
    // Five more seconds go well past the ad's length, so only the missing tap on the close button
    // can be keeping it up.
    h.RunSeconds(5);
    EXPECT_TRUE(ads.IsShowingFullScreenAd()) << "an ad on a screen waits for its close button";
    EXPECT_EQ(TextOf(root, "Status"), "Ad finished");
    Tap(Child(root, "Close"));
    EXPECT_EQ(got.back(), "hidden");
    EXPECT_FALSE(adScreen->IsShown());
}

TEST_F(ScreensTest, ThePurchaseSheetShowsTheProductAndItsButtonsAnswer) {
    auto& store = Services::Simulated<SimulatedStore>();
    store.Controls().ConnectDelay = 0.0;
    store.SetCatalogue({{"coin_pack_s", "1.99", "USD", "", "120 Coins", true}});
    // Logs deliveries and failures into the fixture's got. Pending leaves a delivered purchase
    // unfinished.
    struct Listener : IStoreListener {
        std::vector<std::string>& Got;
        // Its reference goes to the store with the listener's pointer and tells the store whether
        // the listener still exists.
        Engine::LifeOwner Life;
        Engine::WeakRef<IStoreController> Controller;
        explicit Listener(std::vector<std::string>& got) : Got(got) {}
        void OnInitialized(Engine::WeakRef<IStoreController> c, Engine::WeakRef<IStoreExtensions>) override {
            Controller = c;
        }
        void OnInitializeFailed(InitializationFailureReason) override {}
        void OnInitializeFailed(InitializationFailureReason, const std::string&) override {}
        ProcessResult ProcessPurchase(const Product& p) override {
            Got.push_back("bought " + p.StoreId);
            return ProcessResult::Pending;
        }
        void OnPurchaseFailed(const Product& p, PurchaseFailureReason r) override {
            Got.push_back("failed " + p.StoreId + " " + ToString(r));
        }
        void OnPurchaseFailed(const Product&, const PurchaseFailureDescription&) override {}
    } listener(got);
    store.Initialize({&listener, listener.Life.Ref()}, {{"coin_pack_s", ProductType::Consumable}}, {});
    h.RunFrames(1);
    ASSERT_TRUE(listener.Controller);

    // GetProduct can come back empty. The dereference relies on the id having been passed to
    // Initialize above.
    listener.Controller->InitiatePurchase(*listener.Controller->GetProduct("coin_pack_s"));
    h.RunFrames(1);
    auto* root = sheet->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(TextOf(root, "Title"), "120 Coins");
    EXPECT_EQ(TextOf(root, "Price"), "$1.99");
    auto file = Shot("sdk_purchase_sheet");
    EXPECT_TRUE(std::filesystem::exists(file)) << file;

    Tap(Child(root, "Cancel"));
    EXPECT_EQ(got, std::vector<std::string>{"failed coin_pack_s UserCancelled"});
    EXPECT_FALSE(sheet->IsShown());

    // A cancelled purchase leaves nothing unfinished, so the same product can be bought at once.
    // The root is asked for again because the sheet was hidden in between.
    listener.Controller->InitiatePurchase(*listener.Controller->GetProduct("coin_pack_s"));
    h.RunFrames(1);
    Tap(Child(sheet->Root(), "Buy"));
    EXPECT_EQ(got.back(), "bought coin_pack_s");
}

} // namespace
} // namespace SdkTest
