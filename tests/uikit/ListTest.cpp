/*
 * Checks that a scrolling list shows the right rows with a small, reused set of views. The fixture
 * builds a masked scroll view by hand and connects it to a model whose length each test chooses. A
 * test sets Count, calls Load, scrolls or drags, and runs at least one frame before it looks at
 * the views. Two helpers then compare the shown views with the model: one checks data, label and
 * place, the other that no gap is visible.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/list/RecyclingScroller.h"
#include "uikit/sample/SampleList.h"

namespace {

using Shared::UI::List::RecyclingScroller;
using UISample::SampleListCellView;
using UISample::SampleListData;

// Any number of rows, Ids 1 to Count.
class CountedListModel : public UISample::SampleListModel {
public:
    // Read when the list is created, so a new value shows only after the next Load.
    int Count = 30;
    std::vector<SampleListData> CreateList() override {
        std::vector<SampleListData> list;
        for (int id = 1; id <= Count; ++id)
            list.emplace_back(id);
        return list;
    }
};

// At these sizes the view holds 1200 / 140, or about 8.6 rows, so there is normally a partly
// visible row at an edge.
constexpr float RowHeight = 140.0f;
constexpr float ViewHeight = 1200.0f;

class ListTest : public UikitTest::UikitFixture {
protected:
    // The model is created by its member initialiser, so it already exists when this body hands it
    // to Init. The scroller, cell name and cell size are set before Init.
    ListTest() {
        auto* canvas = Engine::UiFactory::CreateCanvas("ListCanvas", 0, {1080.0f, 1920.0f});
        auto* view = Engine::UiFactory::CreateImage("View", &canvas->GetTransform(), {1000.0f, ViewHeight});
        view->GetGameObject().AddComponent<Engine::RectMask2D>();
        scroll = view->GetGameObject().AddComponent<Engine::ScrollRect>();
        auto* content = Engine::UiFactory::CreateRect("Content", &view->GetTransform(), {0.0f, 0.0f});
        // The content spans the view's width and hangs from its top edge. Its y is therefore the
        // distance scrolled, and rows lie at negative y inside it; the helpers below count on
        // both.
        content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        content->SetPivot({0.5f, 1.0f});
        scroll->SetContent(content);
        scroller = view->GetGameObject().AddComponent<RecyclingScroller>();
        scroller->_scrollRect = Engine::RefOf(scroll);
        vm = canvas->AddComponent<UISample::SampleListVM>();
        vm->_scroller = Engine::RefOf(scroller);
        vm->_cell = "UISample/ListCell";
        vm->_cellSize = RowHeight;
        vm->Init(model);
        model->OnSelect().Subscribe([this](const SampleListData& d) { selected.push_back(d.Id); });
        h.RunFrames(1);
    }

    // Every shown row's view carries that row's data, its label reads it, and it sits at the row's place.
    void ExpectRowsRight() {
        for (auto* view : scroller->ActiveCellViews()) {
            auto* cell = dynamic_cast<SampleListCellView*>(view);
            // A failed assertion leaves only this helper, and the calling test carries on with its
            // next statement.
            ASSERT_NE(cell, nullptr);
            const int row = cell->DataIndex;
            ASSERT_GE(row, 0);
            ASSERT_LT(row, static_cast<int>(model->Cells.size()));
            EXPECT_EQ(cell->Data().Id, row + 1);
            EXPECT_EQ(cell->_text.Get()->GetText(), "SampleText_" + std::to_string(row + 1));
            // Offsets count downwards from the top of the content while y counts upwards, so a row
            // at offset 420 must sit at y -420.
            EXPECT_FLOAT_EQ(cell->GetComponent<Engine::RectTransform>()->AnchoredPosition().y,
                            -scroller->CellOffset(row));
        }
    }
    // The shown rows are consecutive and cover the view.
    void ExpectViewCovered() {
        std::vector<int> rows;
        for (auto* view : scroller->ActiveCellViews())
            rows.push_back(view->DataIndex);
        ASSERT_FALSE(rows.empty());
        // This also requires the views to be listed from top to bottom, which the tests rely on
        // when they take front() as the topmost row.
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_EQ(rows[i], rows[i - 1] + 1);
        const float top = scroll->Content()->AnchoredPosition().y;
        EXPECT_LE(scroller->CellOffset(rows.front()), top);
        // The last row must reach the bottom of the view or, if that comes first, the end of the
        // list. Five rows end at 700, so nothing is expected between 700 and 1200.
        EXPECT_GE(scroller->CellOffset(rows.back()) + RowHeight,
                  std::min(top + ViewHeight, static_cast<float>(model->Cells.size()) * RowHeight));
    }

    std::shared_ptr<CountedListModel> model = std::make_shared<CountedListModel>();
    UISample::SampleListVM* vm = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    RecyclingScroller* scroller = nullptr;
    std::vector<int> selected;
};

TEST_F(ListTest, TenThousandRowsReuseABoundedSetOfViewsScrollingBothWays) {
    model->Count = 10'000;
    model->Load();
    // Rows in sight (a part of one at the top and at the bottom) plus one either side.
    const int bound = static_cast<int>(std::ceil(ViewHeight / RowHeight)) + 1 + 2;
    std::set<int> seen;
    // The frame runs before the checks, so they see the rows after the scroller has had a chance
    // to update. The bound is tested after each step, not just at the end.
    auto step = [&](float position) {
        scroller->SetNormalizedScrollPosition(position);
        h.RunFrames(1);
        ExpectRowsRight();
        ExpectViewCovered();
        // 1200 / 140 rounds up to 9; one more for a split row and two neighbours make 12 views at
        // most, however long the list is.
        EXPECT_LE(scroller->CreatedCellViews(), bound);
        for (auto* view : scroller->ActiveCellViews())
            seen.insert(view->DataIndex);
    };
    // The scroll range is 10,000 * 140 - 1200 = 1,398,800. A step is 1/400 of that, about 25 rows,
    // which is more than the view holds, so none of the visible rows stays in sight from one step
    // to the next.
    for (int i = 0; i <= 400; ++i)
        step(static_cast<float>(i) / 400.0f);
    EXPECT_TRUE(seen.count(0) && seen.count(9'999));
    for (int i = 400; i >= 0; --i)
        step(static_cast<float>(i) / 400.0f);
    // Fine steps through one stretch, each row passing through the view.
    for (int i = 0; i <= 300; ++i)
        step(0.5f + static_cast<float>(i) * 0.00002f);
    // One step here is about 28 units, a fifth of a row, so rows enter and leave one at a time.
    // Going back over the same stretch makes them enter from the other end.
    for (int i = 300; i >= 0; --i)
        step(0.5f + static_cast<float>(i) * 0.00002f);

    // A player's drags move the content; the rows follow.
    ASSERT_TRUE(render.DrawFrame());
    // The drag starts in the middle of the view and ends 600 units higher, which is its top edge.
    const Engine::Rect r = scroll->GetComponent<Engine::RectTransform>()->WorldRect();
    const glm::vec2 mid{r.X + r.Width / 2, r.Y + r.Height / 2};
    const int before = scroller->ActiveCellViews().front()->DataIndex;
    h.Runtime().GetSystem<Engine::InputSystem>().SimulateDrag(mid, mid + glm::vec2(0.0f, 600.0f), 8);
    h.RunSeconds(1.0);
    // Dragging up brings later rows into view. The distance covered is left open; only the
    // direction is checked.
    EXPECT_GT(scroller->ActiveCellViews().front()->DataIndex, before);
    ExpectRowsRight();
    EXPECT_LE(scroller->CreatedCellViews(), bound);
}

TEST_F(ListTest, EmptyListShowsNoRows) {
    model->Count = 0;
    model->Load();
    h.RunFrames(1);
    EXPECT_TRUE(scroller->ActiveCellViews().empty());
    // With no rows there is no scroll range to divide by, and the position must still be a plain
    // 0.
    EXPECT_EQ(scroller->NormalizedScrollPosition(), 0.0f);
}

TEST_F(ListTest, ASecondLoadKeepsTheNormalisedPositionAndOnlyRowsThatExist) {
    model->Count = 200;
    model->Load();
    scroller->SetNormalizedScrollPosition(0.5f);
    h.RunFrames(1);
    // Half way through 200 rows is 13,400 units down, but half way through 400 is 27,400. The
    // content has to move for the normalised position to stay at 0.5.
    model->Count = 400;
    model->Load();
    h.RunFrames(1);
    EXPECT_NEAR(scroller->NormalizedScrollPosition(), 0.5f, 1e-4f);
    ExpectRowsRight();
    ExpectViewCovered();

    // Scrolled to the end, then far fewer rows: every shown view names a row that exists.
    scroller->SetNormalizedScrollPosition(1.0f);
    h.RunFrames(1);
    // Five rows are 700 high and fit in the view, so all five must be shown although the list was
    // at its far end a moment ago.
    model->Count = 5;
    model->Load();
    h.RunFrames(2);
    ASSERT_EQ(scroller->ActiveCellViews().size(), 5u);
    ExpectRowsRight();
}

TEST_F(ListTest, ARowPressSelectsTheRowItShowsNowAlsoAfterReuse) {
    model->Count = 1'000;
    model->Load();
    h.RunFrames(1);
    // The pointer is kept across the scroll on purpose: the test follows one view object, not one
    // row.
    auto* first = dynamic_cast<SampleListCellView*>(scroller->ActiveCellViews().front());
    ASSERT_NE(first, nullptr);
    Tap(&first->GetGameObject());
    ASSERT_EQ(selected, std::vector<int>{1});

    // Far down the list the same view object shows another row.
    scroller->SetNormalizedScrollPosition(0.7f);
    h.RunFrames(1);
    ASSERT_TRUE(first->GetGameObject().ActiveSelf());
    // Without this check the second tap could hit row 0 again and prove nothing about reuse.
    ASSERT_NE(first->DataIndex, 0);
    // Ids are one above the row number. The press must report the row shown now, not the one the
    // view was first given.
    const int id = first->DataIndex + 1;
    Tap(&first->GetGameObject());
    EXPECT_EQ(selected, (std::vector<int>{1, id}));
}

} // namespace
