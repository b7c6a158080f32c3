/*
 * A sample grid of numbered cells built on the grid templates. Load on the model cuts the list
 * into rows, the view-model gives each row to a row view, and that fills its cell views, whose
 * presses end in the model's Select.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/WeakRef.h"
#include "engine/ui/Text.h"
#include "uikit/grid/GridModel.h"
#include "uikit/grid/GridVM.h"
#include "uikit/grid/RowVM.h"
#include "uikit/list/CellVM.h"

namespace UISample {

struct SampleGridData {
    int Id = 0;
    SampleGridData() = default;
    explicit SampleGridData(int id) : Id(id) {}
};

// Ids 1 to 30 in rows of four.
class SampleGridModel : public Shared::UI::GridList::GridModel<SampleGridData> {
public:
    // Thirty entries make seven full rows and an eighth with Ids 29 and 30, where the row view
    // hides its spare cells.
    int _rowSize() const override { return 4; }
    std::vector<SampleGridData> CreateList() override {
        std::vector<SampleGridData> list;
        for (int id = 1; id <= 30; ++id)
            list.emplace_back(id);
        return list;
    }
};

class SampleGridCellView : public Shared::UI::List::CellVM<SampleGridData> {
public:
    Engine::WeakRef<Engine::Text> _text;
    void Init(const SampleGridData& data, std::function<void(const SampleGridData&)> onClick) override {
        // Stores the data that a later press hands to the action.
        CellVM::Init(data, std::move(onClick));
        if (auto* text = _text.Get())
            text->SetText("Id = " + std::to_string(data.Id));
    }
};

class SampleGridRowView : public Shared::UI::GridList::RowVM<SampleGridData, SampleGridCellView> {};

class SampleGridVM : public Shared::UI::GridList::GridVM<SampleGridModel, SampleGridData, SampleGridRowView,
                                                         SampleGridCellView> {};

} // namespace UISample
