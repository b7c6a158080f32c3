#pragma once

#include <string>

#include "engine/core/Component.h"

namespace Shared::UI::List {

// A row view the recycling scroller places and reuses. Which row it shows (DataIndex) changes on every
// reuse; TemplatePath names the pool it returns to.
class RecyclingCellView : public Engine::Component {
public:
    int DataIndex = -1;
    int CellIndex = -1;
    std::string TemplatePath;

    // Asks the view to show its current data again (nothing by default).
    virtual void RefreshCellView() {}
};

} // namespace Shared::UI::List
