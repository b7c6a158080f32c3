#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <type_traits>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Disposable.h"
#include "uikit/list/CellVM.h"
#include "uikit/list/RecyclingScroller.h"

namespace Shared::UI::List {

// Feeds a recycling scroller from a list model: one row per entry of Cells, every row _cellSize high, a
// row press goes to the model's Select. Init or InitAsync with the model first, then the model's Load.
template <typename TModel, typename TData, typename TCell>
class ListVM : public Shared::MVVM::VM<TModel>, public IRecyclingScrollerDelegate {
public:
    Engine::WeakRef<RecyclingScroller> _scroller;
    // Resource path of the row template; its root carries a TCell.
    std::string _cell;
    float _cellSize = 100.0f;

    RecyclingScroller* Scroller() const { return _scroller.Get(); }

    void Init(std::shared_ptr<TModel> model) override {
        Shared::MVVM::VM<TModel>::Init(std::move(model));
        AttachScroller();
    }
    Engine::Task<void> InitAsync(std::shared_ptr<TModel> model) override {
        return ListInitAsync(std::move(model));
    }

    void Bind() override {
        this->_prop->OnLoad().Subscribe([this](const Engine::Unit&) { Show(-1.0f); }).AddTo(this);
    }

    int GetNumberOfCells(RecyclingScroller&) override {
        return this->_prop ? static_cast<int>(this->_prop->Cells.size()) : 0;
    }
    float GetCellViewSize(RecyclingScroller&, int) override { return _cellSize; }
    RecyclingCellView* GetCellView(RecyclingScroller& scroller, int dataIndex, int) override {
        auto& cells = this->_prop->Cells;
        // The scroller only asks for rows it was told about; a row outside the current data gets no view.
        if (dataIndex < 0 || dataIndex >= static_cast<int>(cells.size()))
            return nullptr;
        auto* view = scroller.template GetCellView<TCell>(_cell);
        if (!view)
            return nullptr;
        std::weak_ptr<TModel> model = this->_prop;
        view->Init(cells[static_cast<size_t>(dataIndex)], [model](const TData& data) {
            if (auto m = model.lock())
                m->Select(data);
        });
        return view;
    }

    // Reloads every row and scrolls to `position` (0 the start, 1 the end); below 0 or not a number keeps
    // the current position.
    virtual void Show(float position) {
        auto* scroller = Scroller();
        if (!scroller)
            return;
        if (std::isnan(position) || position < 0.0f)
            position = scroller->NormalizedScrollPosition();
        scroller->ReloadData(position);
    }

protected:
    void AttachScroller() {
        if (auto* scroller = Scroller())
            scroller->SetDelegate(this);
    }

private:
    Engine::Task<void> ListInitAsync(std::shared_ptr<TModel> model) {
        auto token = this->GetDestroyToken();
        co_await this->RunInitAsync(std::move(model));
        if (token.IsCancellationRequested())
            co_return;
        AttachScroller();
    }
};

} // namespace Shared::UI::List
