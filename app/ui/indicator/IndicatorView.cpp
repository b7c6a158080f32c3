/*
 * Builds page dots by instantiating a template under a root, keeps weak references to their cells,
 * and switches them so that at most one is on.
 */
#include "app/ui/indicator/IndicatorView.h"

#include "app/resource/KelResource.h"
#include "app/ui/indicator/IndicatorCellView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Shared::UI::Indicator {

void IndicatorView::Init(int count) {
    auto* root = _root.Get();
    if (!root)
        return;
    auto dot = KelResource::LoadTemplate(_dotTemplate);
    // Cleared before the template check, so a failed load leaves no dots tracked.
    _indicators.clear();
    if (!dot) {
        Engine::Log::Error("IndicatorView: no dot template " + _dotTemplate);
        return;
    }
    for (int i = 0; i < count; ++i) {
        auto* made = dot->Instantiate(&root->GetTransform());
        // An instance without the cell component takes no index.
        auto* cell = made ? made->GetComponent<IndicatorCellView>() : nullptr;
        if (cell)
            _indicators.push_back(Engine::RefOf(cell));
    }
}

void IndicatorView::ChangeCell(int index) {
    for (size_t i = 0; i < _indicators.size(); ++i)
        if (auto* cell = _indicators[i].Get())
            cell->SetOn(static_cast<int>(i) == index);
}

} // namespace Shared::UI::Indicator
