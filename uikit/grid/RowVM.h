#pragma once

#include <functional>
#include <vector>

#include "engine/core/WeakRef.h"
#include "uikit/list/RecyclingCellView.h"

namespace Shared::UI::GridList {

// One row of a grid: fills its cells left to right and hides those it has no data for.
template <typename TData, typename TCell> class RowVM : public Shared::UI::List::RecyclingCellView {
public:
    std::vector<Engine::WeakRef<TCell>> _cells;

    virtual void Init(const std::vector<TData>& datas, std::function<void(const TData&)> onSelect) {
        for (size_t i = 0; i < _cells.size(); ++i) {
            auto* cell = _cells[i].Get();
            if (!cell)
                continue;
            if (i < datas.size()) {
                cell->Init(datas[i], onSelect);
                cell->Show();
            } else {
                cell->Hide();
            }
        }
    }
};

} // namespace Shared::UI::GridList
