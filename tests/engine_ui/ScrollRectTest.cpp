/*
 * Checks how a scroll view's content moves under drags, glides, springs and taps. The fixture
 * builds the list and forces a layout so that sizes and the view's middle are known; the tests
 * then set a normalised position or drag from that middle and read the content's y offset, which
 * is 0 at the top and 600 at the bottom. Gestures are simulated input, so they take effect as
 * frames run.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

// A 300 x 400 view over ten rows of 100: 600 units hidden.
class Scrolling : public ::testing::Test {
protected:
    TestSupport::Harness H;
    ScrollRect* View = nullptr;
    glm::vec2 Centre;
    void SetUp() override {
        H.Runtime().App().SetScreenSize(540, 960);
        auto* canvas = UiFactory::CreateCanvas("Canvas", 0, {540, 960});
        View = UiFactory::CreateScrollView("List", &canvas->GetTransform(), {300, 400});
        for (int i = 0; i < 10; ++i)
            UiFactory::CreateImage("Row" + std::to_string(i), &View->Content()->GetTransform(), {300, 100});
        Canvas::ForceUpdateCanvases();
        Centre = View->GetComponent<RectTransform>()->WorldCenter();
    }
    float Y() const { return View->Content()->AnchoredPosition().y; }
    // A positive dy moves the finger up and the list towards its end. The frames run cover the
    // whole gesture, release included, so a glide may already be under way on return.
    void Drag(float dy, int steps = 5) {
        H.Runtime().GetSystem<InputSystem>().SimulateDrag(Centre, Centre + glm::vec2(0, dy), steps);
        H.RunFrames(steps + 2);
    }
};

TEST_F(Scrolling, StartsAtTheTopAndReportsNormalisedPositions) {
    EXPECT_NEAR(View->Content()->Size().y, 1000, 1e-3f);
    EXPECT_NEAR(View->VerticalNormalizedPosition(), 1.0f, 1e-4f);
    // Normalised y runs the other way from the offset: 1 - 600 / 600 = 0 at the end, 1 - 300 / 600
    // = 0.5 halfway.
    View->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(Y(), 600, 1e-3f);
    View->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(Y(), 300, 1e-3f);
    EXPECT_NEAR(View->VerticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(Scrolling, ADragMovesTheContentAndItGlidesOnAfterTheRelease) {
    std::vector<glm::vec2> reports;
    View->OnValueChanged.AddListener([&](glm::vec2 p) { reports.push_back(p); });
    Drag(150, 10);
    float released = Y();
    EXPECT_NEAR(released, 150, 20) << "the content follows the finger";
    EXPECT_GT(View->Velocity().y, 0.0f);
    H.RunFrames(10);
    EXPECT_GT(Y(), released) << "inertia carries it on";
    H.RunSeconds(5);
    // Compared exactly, so the glide has to end in a true zero and not just fade.
    EXPECT_EQ(View->Velocity(), glm::vec2(0.0f)) << "and it comes to rest";
    ASSERT_FALSE(reports.empty());
    EXPECT_LT(reports.back().y, 1.0f);
}

TEST_F(Scrolling, PastTheEdgeElasticSpringsBackAndClampedHoldsFast) {
    Drag(-200); // pull down past the top
    EXPECT_LT(Y(), 0.0f);
    EXPECT_GT(Y(), -200.0f) << "resisted beyond the edge";
    H.RunSeconds(2);
    EXPECT_NEAR(Y(), 0.0f, 0.5f);
    View->Movement = ScrollRect::MovementType::Clamped;
    Drag(-200);
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
    View->Inertia = false;
    // Far more than the 600 hidden units, and with inertia off the end position comes from the
    // drag alone.
    Drag(2000, 8);
    EXPECT_NEAR(Y(), 600.0f, 1e-3f);
}

TEST_F(Scrolling, ATapStopsTheGlide) {
    Drag(150, 5);
    ASSERT_GT(View->Velocity().y, 0.0f);
    H.Runtime().GetSystem<InputSystem>().SimulateTap(Centre);
    H.RunFrames(1);
    EXPECT_EQ(View->Velocity(), glm::vec2(0.0f));
}

} // namespace
