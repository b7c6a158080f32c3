/*
 * Changes scenes in two ways, with one shared holder carrying the context across. The direct way
 * replaces the scene and then frees memory. The async way loads the new scene beside the old one,
 * waits for the extra tasks, activates it and unloads the old one. Cancellation during those waits
 * goes through a separate clean-up before it is raised again.
 */
#include "app/scene/SceneRouter.h"

#include "app/settings/GlobalSceneName.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {
Engine::SceneManager& Scenes() {
    return Engine::Runtime::Current().Scenes();
}
} // namespace

SceneContextModel& SceneRouter::Holder() {
    // One instance for the whole process, made on first use, so it outlives every scene.
    static SceneContextModel prop;
    return prop;
}

void SceneRouter::Load(const std::string& sceneName) {
    Holder().Clear();
    _Load(sceneName);
}

void SceneRouter::LoadBoot() {
    Holder().Clear();
    _Load(GlobalSceneName::Loading);
}

void SceneRouter::Reload() {
    if (auto* active = Scenes().GetActiveScene())
        _Load(active->Name());
}

void SceneRouter::_Load(const std::string& sceneName) {
    Scenes().LoadScene(sceneName, Engine::LoadSceneMode::Single);
    Engine::GC::Collect();
    Engine::Runtime::Current().GetResources().UnloadUnusedAssets();
}

Engine::Task<void> SceneRouter::LoadAsync(std::string sceneName, Engine::CancellationToken token,
                                          std::vector<Engine::Task<void>> tasks) {
    // This is a plain function, not a coroutine, so the old context is cleared during the call
    // itself, before the task is awaited.
    Holder().Clear();
    return _LoadAsync(std::move(sceneName), std::move(token), std::move(tasks));
}

Engine::Task<void> SceneRouter::_LoadAsync(std::string sceneName, Engine::CancellationToken token,
                                           std::vector<Engine::Task<void>> tasks) {
    auto& scenes = Scenes();
    Engine::Scene* previousRaw = scenes.GetActiveScene();
    // Held weakly because the old scene may go away during the waits below; its unload is then
    // skipped.
    Engine::WeakRef<Engine::Scene> previous(previousRaw,
                                            previousRaw ? previousRaw->Life() : Engine::LifeRef{});
    auto op = scenes.LoadSceneAsync(sceneName, Engine::LoadSceneMode::Additive);
    if (!op)
        co_return; // unknown scene: the engine has logged it
    // Activation is held back so that the new scene can't start before the tasks are done.
    op->AllowSceneActivation = false;
    Engine::Scene* targetRaw = op->TargetScene();
    Engine::WeakRef<Engine::Scene> target(targetRaw, targetRaw ? targetRaw->Life() : Engine::LifeRef{});
    (void)token; // handed to the load; nothing waits on it
    bool cancelled = false;
    try {
        // While activation is held back, the load counts as ready from 0.9, so waiting for IsDone
        // here would never end.
        co_await Engine::Async::WaitUntil([raw = op.get()] { return raw->Progress() >= 0.9f; });
        if (!tasks.empty())
            co_await Engine::Async::WhenAll(std::move(tasks));
        // Clean-up comes after the tasks and before activation, while the old scene is still
        // loaded.
        Engine::GC::Collect();
        Engine::Runtime::Current().GetResources().UnloadUnusedAssets();
        op->AllowSceneActivation = true;
        co_await Engine::Async::WaitUntil([raw = op.get()] { return raw->IsDone(); });
        if (auto* old = previous.Get()) {
            if (auto unload = Engine::Runtime::Current().Scenes().UnloadSceneAsync(old))
                co_await Engine::Async::WaitUntil([raw = unload.get()] { return raw->IsDone(); });
        }
    } catch (const Engine::OperationCanceledException&) {
        // A co_await is not allowed inside a catch block, so the handler only sets a flag and the
        // clean-up runs after it.
        cancelled = true;
    }
    if (cancelled) {
        co_await _CancelLoadSceneAsync(op, target);
        throw Engine::OperationCanceledException();
    }
}

Engine::Task<void> SceneRouter::_CancelLoadSceneAsync(Engine::AsyncOperationPtr op,
                                                      Engine::WeakRef<Engine::Scene> scene) {
    auto& scenes = Engine::Runtime::Current().Scenes();
    // No operation back means the scene can't be unloaded yet, and the load has to finish first.
    Engine::AsyncOperationPtr unload = scenes.UnloadSceneAsync(scene.Get());
    // Shared between this coroutine and the completion handler, which fills it in; it stays null
    // if the scene has gone by then.
    auto lateUnload = std::make_shared<Engine::AsyncOperationPtr>();
    if (!unload) {
        // Not loaded yet: once it arrives, switch its roots off and unload it.
        op->OnCompleted([scene, lateUnload] {
            if (auto* s = scene.Get()) {
                for (auto* root : s->GetRootGameObjects())
                    root->SetActive(false);
                *lateUnload = Engine::Runtime::Current().Scenes().UnloadSceneAsync(s);
            }
        });
        // Released only after the handler is in place, since a load held back would never complete
        // and the wait below would hang.
        op->AllowSceneActivation = true;
        co_await Engine::Async::WaitUntil([raw = op.get()] { return raw->IsDone(); });
    }
    co_await Engine::Async::NextFrame();
    // The frame keeps the operations alive; the waits only look at them.
    if (unload)
        co_await Engine::Async::WaitUntil([raw = unload.get()] { return raw->IsDone(); });
    else if (*lateUnload)
        co_await Engine::Async::WaitUntil([raw = lateUnload->get()] { return raw->IsDone(); });
    Engine::Runtime::Current().GetResources().UnloadUnusedAssets();
}
