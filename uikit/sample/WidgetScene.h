#pragma once

#include <memory>

#include "uikit/sample/SceneName.h"
#include "uikit/sample/SceneVM.h"

namespace UISample {

// The shape the list, grid and carousel samples share: the scene model holds the widget's model, the
// widget's view-model is initialised with it while the scene prepares, and the scene's Show loads it.
template <typename TVM, typename TModel, typename TWidgetVM>
class WidgetSceneVM : public SceneVM<TVM, TModel> {
public:
    Engine::WeakRef<BaseButton> _backBtn;

    Engine::Task<void> InitAsync(std::shared_ptr<TModel> model) override {
        return WidgetInitAsync(std::move(model));
    }
    Engine::Task<void> PrepareAsync(Engine::CancellationToken /*token*/) override {
        auto* widget = Widget();
        if (!widget)
            return Engine::Task<void>::Completed();
        return widget->InitAsync(this->_prop->Widget());
    }
    void Bind() override {
        SceneVM<TVM, TModel>::Bind();
        // Selections are only shown by the widget itself here.
        this->_prop->Widget()->OnSelect().Subscribe([](const auto&) {}).AddTo(this);
    }
    void SetEvent() override { this->ExitOnPress(_backBtn, SceneName::UISample_00_Top); }
    // Loads the widget's model, which builds the widget.
    virtual void Show() {
        if (this->_prop)
            this->_prop->Widget()->Load();
    }

protected:
    virtual TWidgetVM* Widget() const = 0;

private:
    Engine::Task<void> WidgetInitAsync(std::shared_ptr<TModel> model) {
        auto token = this->GetDestroyToken();
        co_await this->RunInitAsync(std::move(model));
        if (token.IsCancellationRequested())
            co_return;
        Show();
    }
};

} // namespace UISample
