#pragma once

#include <memory>
#include <type_traits>

#include "app/mvvm/Model.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace Shared::MVVM {

// Base of every view-model component: binds a model to widgets (Bind) and wires input (SetEvent). The model
// is disposed when this component's object is destroyed.
template <typename TModel> class VM : public Engine::Component {
    static_assert(std::is_base_of_v<Model, TModel>, "a view-model's model derives from Model");

public:
    ~VM() override {
        if (_prop)
            _prop->Dispose();
    }

    // Stores the model, then Prepare, Bind, SetEvent.
    virtual void Init(std::shared_ptr<TModel> model) {
        _prop = std::move(model);
        Prepare();
        Bind();
        SetEvent();
    }
    virtual void Prepare() {}
    // Stores the model, awaits PrepareAsync with this component's destroy token, then binds unless the
    // component was destroyed meanwhile. Prepare is not called on this path.
    virtual Engine::Task<void> InitAsync(std::shared_ptr<TModel> model) {
        return RunInitAsync(std::move(model));
    }
    virtual Engine::Task<void> PrepareAsync(Engine::CancellationToken /*token*/) {
        return Engine::Task<void>::Completed();
    }
    virtual void Bind() {}
    virtual void SetEvent() {}

    const std::shared_ptr<TModel>& GetModel() const { return _prop; }

protected:
    Engine::Task<void> RunInitAsync(std::shared_ptr<TModel> model) {
        _prop = std::move(model);
        auto token = GetDestroyToken();
        co_await PrepareAsync(token);
        // `this` may be gone once the token is cancelled: touch nothing of it then.
        if (token.IsCancellationRequested())
            co_return;
        Bind();
        SetEvent();
    }

    std::shared_ptr<TModel> _prop;
};

} // namespace Shared::MVVM
