#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "uikit/list/ListModel.h"

namespace Shared::UI::GridList {

// A list model whose entries are also cut into rows of _rowSize, in order; the last row holds the rest.
template <typename TData> class GridModel : public Shared::UI::List::ListModel<TData> {
public:
    std::vector<std::vector<TData>> Rows;

    // Cells = CreateList, Rows = Cells cut into rows, then OnLoad. A row size below 1 is refused: logged,
    // nothing changes and OnLoad does not fire.
    void Load() override {
        const int rowSize = _rowSize();
        if (rowSize < 1) {
            Engine::Log::Error("GridModel: a row needs at least 1 cell (row size " + std::to_string(rowSize) +
                               "); the grid keeps its rows");
            return;
        }
        auto cells = this->CreateList();
        std::vector<std::vector<TData>> rows;
        for (size_t i = 0; i < cells.size(); ++i) {
            if (i % static_cast<size_t>(rowSize) == 0)
                rows.emplace_back();
            rows.back().push_back(cells[i]);
        }
        this->Cells = std::move(cells);
        Rows = std::move(rows);
        this->_onLoad.OnNext();
    }
    virtual int _rowSize() const { return 3; }
};

} // namespace Shared::UI::GridList
