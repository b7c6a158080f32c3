#pragma once

#include <memory>
#include <type_traits>

#include "app/mvvm/VM.h"
#include "app/scene/ISceneContext.h"
#include "app/scene/SceneModel.h"
#include "app/scene/SceneRouter.h"
#include "app/ui/GlobalUI.h"
#include "engine/async/TaskScheduler.h"

namespace Shared::MVVM::Detail {
// Subscribes fn to scene contexts published on the message broker for the component's life.
void SubscribeSceneContexts(Engine::Component& owner, std::function<void(std::shared_ptr<ISceneContext>)> fn);
} // namespace Shared::MVVM::Detail

// Base of the scene view-models: builds the scene model when the scene starts, opens the curtain once bound,
// and closes it before routing to the next scene.
template <typename TModel> class SceneVM : public Shared::MVVM::VM<TModel> {
    static_assert(std::is_base_of_v<SceneModel, TModel>,
                  "a scene view-model's model derives from SceneModel");
    static_assert(std::is_default_constructible_v<TModel>, "scene models are made with no arguments");

public:
    Engine::Task<void> InitAsync(std::shared_ptr<TModel> model) override {
        return SceneInitAsync(std::move(model));
    }

    void SetEvent() override {
        Shared::MVVM::Detail::SubscribeSceneContexts(
            *this, [this](std::shared_ptr<ISceneContext> ctx) { Exit(ctx); });
    }

    // Starts the exit and returns at once.
    virtual void Exit(std::shared_ptr<ISceneContext> context) { ExitAsync(std::move(context)).Forget(); }
    // Closes the curtain, then hands the context to the router.
    virtual Engine::Task<void> ExitAsync(std::shared_ptr<ISceneContext> context) {
        if (auto* ui = GlobalUI::I(); ui && ui->Interlude())
            co_await ui->Interlude()->Show(false, nullptr);
        SceneRouter::Load(std::move(context));
    }

protected:
    // The scene start: a fresh model, then InitAsync through its slot; a failure goes to the unhandled
    // report.
    void Start() override { RunSceneStart().Forget(); }

    Engine::Task<void> SceneInitAsync(std::shared_ptr<TModel> model) {
        auto token = this->GetDestroyToken();
        co_await this->RunInitAsync(std::move(model));
        if (token.IsCancellationRequested())
            co_return;
        if (auto* ui = GlobalUI::I(); ui && ui->Interlude())
            co_await ui->Interlude()->Hide(false, nullptr);
    }

private:
    Engine::Task<void> RunSceneStart() {
        auto model = std::make_shared<TModel>();
        co_await this->InitAsync(std::move(model));
    }
};
