#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "app/button/BaseButton.h"
#include "app/button/ObservableExtension.h"
#include "app/mvvm/VM.h"
#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Disposable.h"
#include "uikit/sample/SceneExit.h"
#include "uikit/sample/SceneModel.h"

namespace UISample {

// Base of the sample scenes' view-models: a fresh model when the scene starts, the banner area following
// the model, and Exit to another scene by name.
template <typename TVM, typename TModel> class SceneVM : public Shared::MVVM::VM<TModel> {
    static_assert(std::is_base_of_v<SceneModel, TModel>, "a sample scene's model derives from SceneModel");

public:
    Engine::WeakRef<Engine::GameObject> _bannerArea;

    void Bind() override {
        this->_prop->IsBannerArea().Subscribe([this](bool isOn) { SetVisibleBannerArea(isOn); }).AddTo(this);
    }
    // Loads the scene by name in place of this one; a missing one is reported and nothing changes.
    virtual bool Exit(const std::string& sceneName) { return ExitTo(sceneName); }
    virtual void SetVisibleBannerArea(bool isOn) {
        if (auto* area = _bannerArea.Get())
            area->SetActive(isOn);
    }

protected:
    void Start() override { RunStart().Forget(); }
    // Ties a button's presses to `action` for this view-model's life.
    void OnPress(const Engine::WeakRef<BaseButton>& button, std::function<void()> action) {
        if (auto* btn = button.Get())
            ObservableExtension::SubscribeAsBtn<Engine::Unit>(btn->OnClick(), [action = std::move(action)](
                                                                                  const Engine::Unit&) {
                action();
            }).AddTo(this);
    }
    void ExitOnPress(const Engine::WeakRef<BaseButton>& button, std::string sceneName) {
        OnPress(button, [this, sceneName = std::move(sceneName)] { Exit(sceneName); });
    }

private:
    Engine::Task<void> RunStart() {
        auto model = std::make_shared<TModel>();
        co_await this->InitAsync(std::move(model));
    }
};

} // namespace UISample
