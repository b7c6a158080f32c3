#pragma once

#include <memory>
#include <string>

#include "uikit/list/ListVM.h"

namespace Shared::UI::GridList {

// A list view-model whose scroller rows are grid rows: one row view per entry of the model's Rows.
template <typename TModel, typename TData, typename TRow, typename TCell>
class GridVM : public Shared::UI::List::ListVM<TModel, TData, TCell> {
public:
    // Resource path of the row template; its root carries a TRow.
    std::string _row;

    int GetNumberOfCells(Shared::UI::List::RecyclingScroller&) override {
        return this->_prop ? static_cast<int>(this->_prop->Rows.size()) : 0;
    }
    Shared::UI::List::RecyclingCellView* GetCellView(Shared::UI::List::RecyclingScroller& scroller,
                                                     int dataIndex, int) override {
        auto& rows = this->_prop->Rows;
        if (dataIndex < 0 || dataIndex >= static_cast<int>(rows.size()))
            return nullptr;
        auto* view = scroller.template GetCellView<TRow>(_row);
        if (!view)
            return nullptr;
        std::weak_ptr<TModel> model = this->_prop;
        view->Init(rows[static_cast<size_t>(dataIndex)], [model](const TData& data) {
            if (auto m = model.lock())
                m->Select(data);
        });
        return view;
    }
};

} // namespace Shared::UI::GridList
