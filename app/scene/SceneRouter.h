#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/scene/SceneContextModel.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/scene/AsyncOperation.h"

namespace Engine {
class Scene;
}

// The only way the game changes scenes: keeps the pending context across the load, and lets the next
// scene's model read it.
class SceneRouter {
public:
    // The held context as TContext; null when none; a context of another type is an invalid-cast failure.
    template <typename TContext> static std::shared_ptr<TContext> GetContext() {
        auto held = Holder().Get();
        if (!held)
            return nullptr;
        auto typed = std::dynamic_pointer_cast<TContext>(held);
        if (!typed)
            throw std::bad_cast();
        return typed;
    }

    // Stores the context, then loads its scene in place of the current one (at the end of the frame).
    template <typename TContext> static void Load(std::shared_ptr<TContext> context) {
        std::string name = context->SceneName();
        Holder().Set(std::move(context));
        _Load(name);
    }
    // Clears the context, then loads the scene.
    static void Load(const std::string& sceneName);
    static void LoadBoot();
    // Loads the active scene again, keeping the context.
    static void Reload();

    // Additive load with activation held back until the extra tasks are done; then the old scene is
    // unloaded. A cancellation from the tasks unloads the new scene and is raised again.
    static Engine::Task<void> LoadAsync(std::string sceneName, Engine::CancellationToken token,
                                        std::vector<Engine::Task<void>> tasks);
    template <typename TContext>
    static Engine::Task<void> LoadAsync(std::shared_ptr<TContext> context, Engine::CancellationToken token,
                                        std::vector<Engine::Task<void>> tasks) {
        std::string name = context->SceneName();
        Holder().Set(std::move(context));
        return _LoadAsync(std::move(name), std::move(token), std::move(tasks));
    }

    static SceneContextModel& Holder();
    static void ResetForTests() { Holder().Clear(); }

private:
    static void _Load(const std::string& sceneName);
    static Engine::Task<void> _LoadAsync(std::string sceneName, Engine::CancellationToken token,
                                         std::vector<Engine::Task<void>> tasks);
    static Engine::Task<void> _CancelLoadSceneAsync(Engine::AsyncOperationPtr op,
                                                    Engine::WeakRef<Engine::Scene> scene);
};
