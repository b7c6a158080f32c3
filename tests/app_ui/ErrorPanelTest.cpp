/*
 * Checks the error panel's texts for each way of showing it, what its button does, and the
 * switching of the busy overlay. The tests call the panel directly, then read its labels or tap
 * its button through the shared UI fixture. A tap runs several frames, so its effects, even a
 * scene change, can be checked right after it.
 */
#include <string>

#include "app/ui/ErrorWord.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/app_ui/GlobalUIFixture.h"

using Shared::UI::ErrorPanel;

namespace {

class ErrorPanelTest : public UiTest::GlobalUIFixture {
protected:
    // Looked up afresh on each call, so no test keeps a pointer of its own to the panel.
    ErrorPanel& Panel() { return *Ui().ErrorPanel(); }
    std::string Title() { return Panel()._title.Get()->GetText(); }
    std::string Desc() { return Panel()._desc.Get()->GetText(); }
    bool Shown() { return Panel().GetGameObject().ActiveSelf(); }
};

TEST_F(ErrorPanelTest, EachShowPutsUpItsTexts) {
    EXPECT_FALSE(Shown()) << "inactive until shown";
    struct Case {
        const char* Name;
        // Lambdas without captures convert to plain function pointers, which lets one table hold
        // calls to different methods.
        void (*Show)(ErrorPanel&);
        std::string Title, Desc;
    };
    const Case cases[] = {
        {"app update", [](ErrorPanel& p) { p.ShowAppUpdate(nullptr); }, "Notice",
         "Please update to the latest version from the store"},
        {"master data", [](ErrorPanel& p) { p.ShowMasterDataUpdate(nullptr); }, "New data available",
         "Please Go to the title"},
        {"default", [](ErrorPanel& p) { p.Show(7, [] {}); }, "Error occurred",
         "Please Go to the title\nError Code 7"},
    };
    for (const auto& c : cases) {
        // Hiding first means that the visibility check below proves this row's call, not the one
        // before.
        Panel().Hide();
        c.Show(Panel());
        EXPECT_TRUE(Shown()) << c.Name;
        EXPECT_EQ(Title(), c.Title) << c.Name;
        EXPECT_EQ(Desc(), c.Desc) << c.Name;
    }
}

TEST_F(ErrorPanelTest, TheButtonRunsOnlyTheLatestActionAndThenHidesThePanel) {
    int first = 0, second = 0;
    Panel().ShowMasterDataUpdate([&] { ++first; });
    // Shown again with no hide in between: the second action replaces the first, so one tap leaves
    // the counters at 0 and 1.
    Panel().ShowAppUpdate([&] { ++second; });
    h.RunFrames(1);
    Tap(Panel()._btn);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Shown());

    // Without an action, the default panel's button hides it all the same.
    Panel().ShowAppUpdate(nullptr);
    h.RunFrames(1);
    Tap(Panel()._btn);
    EXPECT_FALSE(Shown());
}

TEST_F(ErrorPanelTest, TheDefaultPanelWithoutAnActionGoesBackToTheBootScene) {
    bool bootBuilt = false;
    // The builder is registered under the name the panel loads, so the flag shows that this very
    // scene was built.
    h.Scenes().Register(ErrorPanel::BOOT_SCENE_NAME, [&](Engine::Scene&) { bootBuilt = true; });
    // No action is given here, unlike the empty lambda in the table above, and that is what
    // selects the return to the boot scene.
    Panel().Show(3);
    h.RunFrames(1);
    Tap(Panel()._btn);
    EXPECT_TRUE(bootBuilt);
    EXPECT_EQ(h.Scenes().GetActiveScene()->Name(), "Loading");
    EXPECT_FALSE(Shown()) << "the kept UI root stays, the panel hidden";
}

TEST_F(ErrorPanelTest, TheBusyOverlayFollowsShowAndHide) {
    auto& loading = *Ui().Loading();
    EXPECT_FALSE(loading.IsShow());
    loading.Show();
    EXPECT_TRUE(loading.IsShow());
    loading.Hide();
    EXPECT_FALSE(loading.IsShow());
}

} // namespace
