#pragma once

#include <vector>

#include "app/mvvm/Model.h"
#include "engine/core/Event.h"
#include "engine/rx/Subject.h"

namespace Shared::UI::List {

// The rows of a recycling list: CreateList makes them, Load swaps them in and tells the view-model, and a
// row press comes back through Select on OnSelect.
template <typename TData> class ListModel : public Shared::MVVM::Model {
public:
    std::vector<TData> Cells;

    Engine::Rx::Observable<TData> OnSelect() const { return _onSelect; }
    Engine::Rx::Observable<Engine::Unit> OnLoad() const { return _onLoad; }

    // Cells = CreateList, then OnLoad.
    virtual void Load() {
        Cells = CreateList();
        _onLoad.OnNext();
    }
    virtual std::vector<TData> CreateList() { return {}; }
    void Select(const TData& data) { _onSelect.OnNext(data); }

protected:
    Engine::Rx::Subject<TData> _onSelect;
    Engine::Rx::Subject<Engine::Unit> _onLoad;
};

} // namespace Shared::UI::List
