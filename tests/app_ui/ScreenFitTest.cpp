/*
 * Checks how the UI adapts to the screen: anchors that follow the safe area, canvas scaling on
 * wide screens, and the row of page dots. The first two components are tested in two ways, by
 * calling their fitting method with given sizes and by changing the application's screen size and
 * letting a frame pass. The dots are built from a registered template and read back as a list of
 * on and off states.
 */
#include <gtest/gtest.h>

#include "app/screen/SafeAreaBounds.h"
#include "app/screen/WideScreenResize.h"
#include "app/ui/indicator/IndicatorCellView.h"
#include "app/ui/indicator/IndicatorView.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/Harness.h"

using Shared::UI::Indicator::IndicatorCellView;
using Shared::UI::Indicator::IndicatorView;

namespace {

class ScreenFit : public ::testing::Test {
protected:
    // An empty scene is enough, as each test creates its own objects in it.
    ScreenFit() {
        h.LoadScene("Ui", [](Engine::Scene&) {});
    }
    TestSupport::Harness h;
};

TEST_F(ScreenFit, SafeAreaBoundsAnchorsTheChosenEdgesToTheSafeArea) {
    // The area spans x from 40 to 1040 and y from 100 to 1800, measured from the bottom.
    const Engine::Rect safe{40, 100, 1000, 1700}; // on a 1080 x 1920 screen
    struct Case {
        bool Top, Bottom, Left, Right;
        glm::vec2 Min, Max;
    };
    // An edge that is not chosen stays at the screen border, 0 or 1. With the top alone, the upper
    // anchor is 1800 / 1920 = 0.9375 and the lower one stays 0.
    const Case cases[] = {
        {true, false, false, false, {0, 0}, {1, 1800.0f / 1920}},
        {false, true, false, false, {0, 100.0f / 1920}, {1, 1}},
        {true, true, true, true, {40.0f / 1080, 100.0f / 1920}, {1040.0f / 1080, 1800.0f / 1920}},
        {false, false, false, false, {0, 0}, {1, 1}},
    };
    auto* panel = Engine::UiFactory::CreateRect("Panel", nullptr, {10, 10});
    auto* bounds = panel->GetGameObject().AddComponent<SafeAreaBounds>();
    h.RunFrames(1);
    for (const auto& c : cases) {
        // One component serves all rows, so all four flags are set each time.
        bounds->_top = c.Top;
        bounds->_bottom = c.Bottom;
        bounds->_left = c.Left;
        bounds->_right = c.Right;
        bounds->AdjustView(1080, 1920, safe);
        EXPECT_EQ(panel->AnchorMin(), c.Min);
        EXPECT_EQ(panel->AnchorMax(), c.Max);
    }
}

TEST_F(ScreenFit, WideScreensMatchTheHeightOthersKeepTheSceneSetting) {
    auto* canvas = Engine::UiFactory::CreateCanvas("Canvas");
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
    auto* resize = canvas->AddComponent<WideScreenResize>();
    // The rate is height over width. 1920 / 1080 is about 1.778, just above it, so the setting of
    // 0.3 stays; 1024 / 768 is about 1.333, which counts as wide and gives 1.
    EXPECT_FLOAT_EQ(resize->WideScreenJudgeRate, 1.775f);
    scaler->MatchWidthOrHeight = 0.3f;
    resize->Apply(1080, 1920);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight, 0.3f);
    resize->Apply(768, 1024);
    EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight, 1.0f);
}

// A desktop window changes its shape while the game runs: the canvas and the safe-area panel follow.
TEST_F(ScreenFit, AResizedWindowIsFittedAgainAndTheSceneSettingComesBack) {
    auto& app = h.Runtime().App();
    app.SetScreenSize(540, 960);
    auto* canvas = Engine::UiFactory::CreateCanvas("Canvas");
    auto* scaler = canvas->GetComponent<Engine::CanvasScaler>();
    // Set before the component is added, as this is the value it must bring back later.
    scaler->MatchWidthOrHeight = 0.3f;
    canvas->AddComponent<WideScreenResize>();
    auto* panel = Engine::UiFactory::CreateRect("Panel", &canvas->GetTransform(), {10, 10});
    panel->GetGameObject().AddComponent<SafeAreaBounds>();
    h.RunFrames(1);
    struct Step {
        int Width, Height;
        float Match;
    };
    // Two wide sizes come in a row before the tall one. If the second overwrote the remembered
    // setting with 1, the step to 450 x 800 could not return to 0.3.
    for (Step s :
         {Step{1280, 720, 1.0f}, Step{768, 1024, 1.0f}, Step{450, 800, 0.3f}, Step{1280, 720, 1.0f}}) {
        app.SetScreenSize(s.Width, s.Height);
        // Both values are set before the frame that applies them. At 1280 x 720 the top anchor
        // becomes 680 / 720, about 0.944.
        app.SafeArea = {0, 0, static_cast<float>(s.Width), static_cast<float>(s.Height) - 40}; // a bar on top
        h.RunFrames(1);
        EXPECT_FLOAT_EQ(scaler->MatchWidthOrHeight, s.Match) << s.Width << "x" << s.Height;
        EXPECT_FLOAT_EQ(panel->AnchorMax().y, (s.Height - 40.0f) / s.Height) << s.Width << "x" << s.Height;
    }
}

TEST_F(ScreenFit, PageDotsLightOnlyTheChosenOne) {
    auto on = Engine::SpritePtr(), off = Engine::SpritePtr();
    // The cell needs its image reference, which the template fills in while it builds the dot.
    h.Runtime().GetResources().RegisterTemplate("Prefabs/Dot", [](Engine::GameObject& root) {
        auto* img = root.AddComponent<Engine::Image>();
        root.AddComponent<IndicatorCellView>()->_img = Engine::RefOf(img);
    });
    auto* view = Engine::GameObject::Create("Dots")->AddComponent<IndicatorView>();
    view->_dotTemplate = "Prefabs/Dot";
    view->Init(3);
    EXPECT_TRUE(view->Indicators().empty()) << "no root, no dots";

    auto* root = Engine::GameObject::Create("Root");
    view->_root = Engine::RefOf(root);
    // Two calls in a row make 3 + 4 = 7 children, while the view's list holds just the 4 dots of
    // the latest call.
    view->Init(3);
    view->Init(4);
    EXPECT_EQ(root->GetTransform().ChildCount(), 7) << "earlier dots stay under the root";
    ASSERT_EQ(view->Indicators().size(), 4u);
    auto states = [&] {
        std::vector<bool> s;
        for (auto& d : view->Indicators())
            s.push_back(d.Get()->IsOn());
        return s;
    };
    // The index counts from zero, so 2 lights the third dot.
    view->ChangeCell(2);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false}));
    // One past the last dot: the lit one goes out and no other takes its place. A negative index
    // is accepted in the same way.
    view->ChangeCell(4);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));
    view->ChangeCell(-1);
    EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));
}

} // namespace
