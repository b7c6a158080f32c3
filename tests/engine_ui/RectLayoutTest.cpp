/*
 * Checks where rectangles end up once anchors, canvas scale and layout groups have been applied.
 * The screen starts at twice the canvas's reference size, so one canvas unit is two pixels: world
 * rectangles are compared in pixels, sizes and anchored positions in units. Setters on a rectangle
 * show in its world rectangle at once, while screen changes and layout groups are followed by a
 * forced canvas update before results are read. The layout fixture builds on the plain one with a
 * box, its items and a conversion back to units.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

class Rects : public ::testing::Test {
protected:
    TestSupport::Harness H;
    GameObject* CanvasObj = nullptr;
    RectTransform* Root = nullptr;
    void SetUp() override {
        H.Runtime().App().SetScreenSize(1080, 1920);
        CanvasObj = UiFactory::CreateCanvas("Canvas", 0, {540, 960});
        Root = CanvasObj->GetComponent<RectTransform>();
        Canvas::ForceUpdateCanvases();
    }
    RectTransform* Child(const std::string& name, Transform* parent = nullptr) {
        return UiFactory::CreateRect(name, parent ? parent : &CanvasObj->GetTransform(), {100, 50});
    }
    // X and Y are the lower left corner, since world y grows upwards.
    static void ExpectRect(const Rect& r, float x, float y, float w, float h) {
        EXPECT_NEAR(r.X, x, 1e-3f);
        EXPECT_NEAR(r.Y, y, 1e-3f);
        EXPECT_NEAR(r.Width, w, 1e-3f);
        EXPECT_NEAR(r.Height, h, 1e-3f);
    }
};

TEST_F(Rects, TheRootCanvasCoversTheScreenInReferenceUnits) {
    EXPECT_FLOAT_EQ(CanvasObj->GetComponent<Canvas>()->ScaleFactor(), 2.0f);
    EXPECT_EQ(Root->Size(), glm::vec2(540, 960));
    ExpectRect(Root->WorldRect(), 0, 0, 1080, 1920);
}

TEST_F(Rects, AnchorsPivotAndOffsetsPlaceTheRectangleInItsParent) {
    struct Case {
        glm::vec2 AnchorMin, AnchorMax, Pivot, Pos, Size;
        float X, Y, W, H; // world (screen) pixels at scale 2
    };
    // First row: the middle of the screen is (540, 960), and taking off half of 200 x 100 gives
    // (440, 910). Where the anchors are apart, the size is added to the span between them: in the
    // fourth row 540 - 40 = 500 units, or 1000 pixels, which leaves 40 on either side.
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 440, 910, 200, 100},
        {{0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, 20, 1920 - 40 - 100, 200, 100},
        {{1, 0}, {1, 0}, {1, 0}, {-5, 5}, {100, 50}, 1080 - 10 - 200, 10, 200, 100},
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, 40, 20, 1000, 1880},
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 100}, 0, 60, 1080, 200},
    };
    for (const auto& c : cases) {
        auto* rt = Child("R");
        rt->SetAnchors(c.AnchorMin, c.AnchorMax);
        rt->SetPivot(c.Pivot);
        rt->SetSizeDelta(c.Size);
        rt->SetAnchoredPosition(c.Pos);
        ExpectRect(rt->WorldRect(), c.X, c.Y, c.W, c.H);
    }
}

TEST_F(Rects, ChildrenFollowWhenTheParentOrTheScreenChanges) {
    auto* panel = Child("Panel");
    panel->SetAnchors({0, 0}, {1, 1});
    panel->SetSizeDelta({0, 0});
    auto* corner = Child("Corner", &panel->GetTransform());
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetAnchoredPosition({0, 0});
    ExpectRect(corner->WorldRect(), 1080 - 200, 1920 - 100, 200, 100);
    panel->SetSizeDelta({-100, -100}); // 50 units in from every edge
    // The panel's 50 units are 100 pixels here; after the screen is halved below, the scale is 1
    // and they are 50.
    ExpectRect(corner->WorldRect(), 1080 - 100 - 200, 1920 - 100 - 100, 200, 100);
    H.Runtime().App().SetScreenSize(540, 960);
    Canvas::ForceUpdateCanvases();
    ExpectRect(corner->WorldRect(), 540 - 50 - 100, 960 - 50 - 50, 100, 50);
}

TEST_F(Rects, AMoveThroughTheTransformBecomesTheAnchoredPosition) {
    auto* rt = Child("Moved");
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({50, 60});
    // The move is relative because a local position need not equal the anchored one, but the same
    // step shifts both: 50 + 7 and 60 - 3 give (57, 57).
    glm::vec3 local = rt->GetTransform().LocalPosition();
    rt->GetTransform().SetLocalPosition(local + glm::vec3(7, -3, 0)); // what a move tween does
    EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(57, 57));
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(rt->AnchoredPosition(), glm::vec2(57, 57)) << "the layout pass keeps the moved place";
    // Re-anchors the rectangle to the parent's top: 10 units of inset put its upper edge 20 pixels
    // below 1920, and 80 units make 160 pixels.
    rt->SetInsetAndSizeFromParentEdge(RectEdge::Top, 10, 80);
    EXPECT_EQ(rt->AnchorMin().y, 1.0f);
    EXPECT_NEAR(rt->WorldRect().Y + rt->WorldRect().Height, 1920 - 20, 1e-3f);
    EXPECT_NEAR(rt->WorldRect().Height, 160, 1e-3f);
}

TEST(CanvasScaling, MatchBlendsWidthAndHeightInLogSpace) {
    CanvasScaler s;
    s.ReferenceResolution = {640, 1136};
    struct Case {
        float W, H, Match, Scale;
    };
    // A match of 0 takes the width's ratio to the reference and 1 the height's. In the fourth case
    // these are 2 and 4; halfway in log space is 2 to the power 1.5, about 2.83, where a plain
    // average would give 3.
    for (auto c : {Case{1280, 2272, 0, 2}, Case{1280, 1136, 0, 2}, Case{1280, 1136, 1, 1},
                   Case{1280, 4544, 0.5f, 2.8284271f}, Case{768, 1024, 1, 1024.0f / 1136.0f}}) {
        s.MatchWidthOrHeight = c.Match;
        EXPECT_NEAR(s.ScaleFor(c.W, c.H), c.Scale, 1e-4f);
    }
    s.UiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
    s.ConstantScaleFactor = 1.5f;
    EXPECT_EQ(s.ScaleFor(100, 100), 1.5f);
}

class Layouts : public Rects {
protected:
    RectTransform* Box = nullptr;
    std::vector<RectTransform*> Items;
    // Box must be set before this is called; items go to the end of Items in creation order.
    void Fill(int n, glm::vec2 size) {
        for (int i = 0; i < n; ++i) {
            auto* item = UiFactory::CreateRect("Item" + std::to_string(i), &Box->GetTransform(), size);
            Items.push_back(item);
        }
    }
    // Item rectangles in the box's canvas units, top-left based: (left, top) from the box's top-left.
    glm::vec2 TopLeftOf(RectTransform* item) {
        // Divides by the scale of 2 and turns y over, because world rectangles are measured from
        // below.
        Rect box = Box->WorldRect(), r = item->WorldRect();
        return {(r.X - box.X) / 2.0f, (box.Y + box.Height - (r.Y + r.Height)) / 2.0f};
    }
};

TEST_F(Layouts, AVerticalGroupStacksChildrenWithPaddingAndSpacingAndAFitterGrowsToThem) {
    Box = Child("List");
    Box->SetSizeDelta({300, 100});
    auto* group = Box->GetGameObject().AddComponent<VerticalLayoutGroup>();
    group->Padding = {10, 10, 5, 5};
    group->Spacing = 4;
    group->ChildControlWidth = true;
    group->ChildForceExpandWidth = true;
    auto* fitter = Box->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Fill(3, {50, 40});
    // An ignored child costs neither height nor spacing, so two items count: 5 + 40 + 4 + 40 + 5 =
    // 94, down from the 100 set above.
    Items[1]->GetGameObject().AddComponent<LayoutElement>()->IgnoreLayout = true;
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Box->Size().y, 5 + 40 + 4 + 40 + 5, 1e-3f);
    EXPECT_NEAR(TopLeftOf(Items[0]).x, 10, 1e-3f);
    EXPECT_NEAR(TopLeftOf(Items[0]).y, 5, 1e-3f);
    EXPECT_NEAR(TopLeftOf(Items[2]).y, 5 + 40 + 4, 1e-3f);
    EXPECT_NEAR(Items[2]->Size().x, 280, 1e-3f) << "width controlled and expanded";
    Items[0]->GetGameObject().SetActive(false);
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(TopLeftOf(Items[2]).y, 5, 1e-3f) << "inactive children take no place";
}

TEST_F(Layouts, AHorizontalGroupCentresChildrenThatKeepTheirSizes) {
    Box = Child("Row");
    Box->SetSizeDelta({400, 100});
    auto* group = Box->GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->Spacing = 20;
    group->ChildAlignment = TextAnchor::MiddleCenter;
    Fill(3, {60, 30});
    Canvas::ForceUpdateCanvases();
    // 3 x 60 + 2 x 20 = 220 wide, centred in 400: starts at 90.
    EXPECT_NEAR(TopLeftOf(Items[0]).x, 90, 1e-3f);
    EXPECT_NEAR(TopLeftOf(Items[1]).x, 170, 1e-3f);
    EXPECT_NEAR(TopLeftOf(Items[0]).y, 35, 1e-3f);
    EXPECT_EQ(Items[2]->Size(), glm::vec2(60, 30));
}

TEST_F(Layouts, AGridFillsRowsOfAFixedColumnCount) {
    Box = Child("Grid");
    Box->SetSizeDelta({500, 500});
    auto* grid = Box->GetGameObject().AddComponent<GridLayoutGroup>();
    grid->CellSize = {100, 80};
    grid->Spacing = {10, 6};
    // The box is wide enough for four cells (430 of 500), so the three columns come from this
    // constraint. Seven items then need three rows, and item 4 sits in the second row and column:
    // 100 + 10 across, 80 + 6 down.
    grid->GridConstraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->ConstraintCount = 3;
    auto* fitter = Box->GetGameObject().AddComponent<ContentSizeFitter>();
    fitter->VerticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Fill(7, {10, 10});
    Canvas::ForceUpdateCanvases();
    EXPECT_NEAR(Box->Size().y, 3 * 80 + 2 * 6, 1e-3f);
    EXPECT_EQ(Items[4]->Size(), glm::vec2(100, 80));
    EXPECT_NEAR(TopLeftOf(Items[4]).x, 110, 1e-3f);
    EXPECT_NEAR(TopLeftOf(Items[4]).y, 86, 1e-3f);
    EXPECT_NEAR(TopLeftOf(Items[6]).x, 0, 1e-3f);
    EXPECT_NEAR(TopLeftOf(Items[6]).y, 172, 1e-3f);
}

TEST_F(Layouts, TextChangeListenersRunOutsideTheLayoutWalkSoTheyMayAddObjects) {
    Box = Child("Column");
    auto* group = Box->GetGameObject().AddComponent<VerticalLayoutGroup>();
    group->ChildControlHeight = true; // the pass asks the text for its height, which lays it out
    auto* label = UiFactory::CreateText("Label", &Box->GetTransform(), "hello", 20, {100, 30});
    Child("After"); // the walk goes on to this sibling after the column
    int reports = 0;
    // Runs before the forced update returns, with no frame in between. Were it called while the
    // child list is being walked, adding to that list could invalidate the walk.
    label->OnTextChanged.AddListener([&] {
        ++reports;
        for (int i = 0; i < 40; ++i) // enough to move the canvas's child list while it is walked
            UiFactory::CreateRect("Extra", &CanvasObj->GetTransform(), {10, 10});
    });
    Canvas::ForceUpdateCanvases();
    EXPECT_GE(reports, 1); // laid out for its height, and again once the group gave it that height
    // The column and its sibling make 2, and each report adds 40.
    EXPECT_EQ(CanvasObj->GetTransform().ChildCount(), 2 + 40 * reports);
    EXPECT_GT(label->GetRectTransform()->Size().y, 20.0f) << "the text's height came from its layout";
}

} // namespace
