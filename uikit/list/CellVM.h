#pragma once

#include <functional>

#include "app/button/BaseButton.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Disposable.h"
#include "uikit/list/RecyclingCellView.h"

namespace Shared::UI::List {

// Base of a list row: Init gets the row's data each time the view is (re)used, a press of its button hands
// that data to the action.
template <typename TData> class CellVM : public RecyclingCellView {
public:
    Engine::WeakRef<BaseButton> _btn;

    // Stores the data and the action; a subclass calls this first, then shows the data.
    virtual void Init(const TData& data, std::function<void(const TData&)> onClick) {
        _prop = data;
        _onClick = std::move(onClick);
    }
    virtual void Show() { GetGameObject().SetActive(true); }
    virtual void Hide() { GetGameObject().SetActive(false); }
    void OnClick() {
        if (_onClick)
            _onClick(_prop);
    }
    const TData& Data() const { return _prop; }

protected:
    void Start() override {
        if (auto* btn = _btn.Get())
            btn->OnClick().Subscribe([this](const Engine::Unit&) { OnClick(); }).AddTo(this);
    }

    TData _prop{};
    std::function<void(const TData&)> _onClick;
};

} // namespace Shared::UI::List
