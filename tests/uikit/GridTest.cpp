/*
 * Checks how a flat list of entries is cut into rows, first on the model alone and then through
 * the sample scene that shows those rows. The model tests set a count and a row size, call Load
 * and compare the resulting Rows with worked cases, including a refused row size. The scene test
 * goes from scroller to row view to cell, taps cells, and reads the chosen Ids back from the
 * model's OnSelect.
 */
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "tests/uikit/UikitFixture.h"
#include "uikit/grid/GridModel.h"
#include "uikit/list/RecyclingScroller.h"
#include "uikit/sample/GridScene.h"
#include "uikit/sample/SceneName.h"

namespace {

// `Count` entries in rows of `Size`.
class SizedGrid : public Shared::UI::GridList::GridModel<int> {
public:
    // Both values take effect at the next Load, so a test sets them first and loads afterwards.
    int Count = 0, Size = 3;
    int _rowSize() const override { return Size; }
    std::vector<int> CreateList() override {
        std::vector<int> list;
        for (int i = 0; i < Count; ++i)
            list.push_back(i);
        return list;
    }
};

TEST(GridModelTest, EntriesAreCutIntoRowsInOrder) {
    struct Case {
        int Count, Size;
        size_t Rows, Last;
    };
    // 30 by 4 gives seven full rows (28 entries) and an eighth with 2. 12 by 3 divides evenly, so
    // the last row is full and no empty one follows. 5 by 9 fits in a single short row, and 0
    // entries give no rows, so Last is not looked at there.
    for (Case c :
         {Case{30, 4, 8, 2}, Case{12, 3, 4, 3}, Case{0, 3, 0, 0}, Case{1, 1, 1, 1}, Case{5, 9, 1, 5}}) {
        SizedGrid grid;
        grid.Count = c.Count;
        grid.Size = c.Size;
        grid.Load();
        ASSERT_EQ(grid.Rows.size(), c.Rows) << c.Count << " by " << c.Size;
        // Runs on across the rows, so a lost, repeated or misplaced entry shows up as a mismatch,
        // and the final value must equal the count.
        int next = 0;
        for (size_t r = 0; r < grid.Rows.size(); ++r) {
            EXPECT_EQ(grid.Rows[r].size(), r + 1 == grid.Rows.size() ? c.Last : static_cast<size_t>(c.Size));
            for (int v : grid.Rows[r])
                EXPECT_EQ(v, next++);
        }
        EXPECT_EQ(next, c.Count);
    }
}

TEST(GridModelTest, ARowSizeBelowOneIsRefusedAndTheGridKeepsItsRows) {
    std::vector<std::string> errors;
    Engine::Log::SetSink([&](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    SizedGrid grid;
    int loads = 0;
    auto sub = grid.OnLoad().Subscribe([&](const Engine::Unit&) { ++loads; });
    grid.Count = 6;
    grid.Load();
    ASSERT_EQ(grid.Rows.size(), 2u);
    // Count goes up to 9 as well, so a load that went through would show in the numbers. Both rows
    // and all six cells must still be those of the first load.
    for (int size : {0, -3}) {
        grid.Size = size;
        grid.Count = 9;
        grid.Load();
        EXPECT_EQ(grid.Rows.size(), 2u);
        EXPECT_EQ(grid.Cells.size(), 6u);
    }
    // Only the first load is announced. Each refused load logs one error instead, and the message
    // names the size it refused.
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("row size 0"), std::string::npos) << errors[0];
    Engine::Log::SetSink(nullptr);
    sub.Dispose();
}

class GridSampleTest : public UikitTest::UikitFixture {};

TEST_F(GridSampleTest, RowsOfFourFromOneToThirtyTheLastWithTwoCellsHiddenAndACellPressSelects) {
    Open(UISample::SceneName::UISample_03_Grid);
    auto* scene = Find<UISample::GridSceneVM>();
    auto* grid = Find<UISample::SampleGridVM>();
    ASSERT_TRUE(scene && grid);
    auto model = grid->GetModel();
    ASSERT_EQ(model->Rows.size(), 8u);
    std::vector<int> selected;
    auto sub =
        model->OnSelect().Subscribe([&](const UISample::SampleGridData& d) { selected.push_back(d.Id); });

    auto* scroller = grid->Scroller();
    // Gives the view that shows a row now, or null when the row has none. Views change rows as the
    // list scrolls, so the lookup is repeated after each scroll.
    auto rowAt = [&](int index) -> UISample::SampleGridRowView* {
        for (auto* v : scroller->ActiveCellViews())
            if (v->DataIndex == index)
                return dynamic_cast<UISample::SampleGridRowView*>(v);
        return nullptr;
    };
    auto* first = rowAt(0);
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(first->_cells[i].Get()->_text.Get()->GetText(), "Id = " + std::to_string(i + 1));
    // Cell 2 of row 0 holds the third entry, and Ids start at 1, hence Id 3.
    Tap(first->_cells[2]);
    EXPECT_EQ(selected, std::vector<int>{3});

    scroller->SetNormalizedScrollPosition(1.0f);
    h.RunFrames(1);
    auto* last = rowAt(7);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->_cells[0].Get()->_text.Get()->GetText(), "Id = 29");
    EXPECT_EQ(last->_cells[1].Get()->_text.Get()->GetText(), "Id = 30");
    // Rows 0 to 6 hold 28 entries, so row 7 has only Ids 29 and 30. Its other two cells have no
    // entry and must be switched off rather than show old data.
    EXPECT_TRUE(last->_cells[1].Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(last->_cells[2].Get()->GetGameObject().ActiveSelf());
    EXPECT_FALSE(last->_cells[3].Get()->GetGameObject().ActiveSelf());
    Tap(last->_cells[1]);
    EXPECT_EQ(selected, (std::vector<int>{3, 30}));

    // Scrolled back, the reused rows show all four cells again.
    scroller->SetNormalizedScrollPosition(0.0f);
    h.RunFrames(1);
    for (auto* v : scroller->ActiveCellViews()) {
        // The short row rightly keeps two cells hidden, so the four-cell check leaves it out.
        if (v->DataIndex == 7)
            continue;
        auto* row = dynamic_cast<UISample::SampleGridRowView*>(v);
        for (int i = 0; i < 4; ++i) {
            auto* cell = row->_cells[i].Get();
            EXPECT_TRUE(cell->GetGameObject().ActiveSelf());
            // Row 2, cell 1 must read 2 * 4 + 1 + 1 = 10.
            EXPECT_EQ(cell->Data().Id, row->DataIndex * 4 + i + 1);
        }
    }
    sub.Dispose();
}

} // namespace
