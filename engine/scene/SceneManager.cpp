/*
 * Keeps the scenes and applies queued loads and unloads at the end of the frame. Load and unload
 * calls record their requests in _pendingSingle, _loads and _unloads; ProcessEndOfFrame then
 * handles the single load first, additive loads next and unloads last. Build runs the registered
 * builder with _building set, so SceneForNewObjects answers that scene and not the active one. The
 * DontDestroyOnLoad scene is held apart from _scenes, so replacing or listing scenes does not
 * touch it.
 */
#include "engine/scene/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

SceneManager::SceneManager(Runtime& runtime) : _runtime(runtime) {
    // Handle 0 is used here; _nextHandle starts at 1, so the "Untitled" scene gets 1.
    _ddol = std::make_unique<Scene>("DontDestroyOnLoad", 0);
    _ddol->_loaded = true;
    // A runtime starts with one empty scene so objects made before any load have a home.
    Scene* initial = MakeScene("Untitled");
    initial->_loaded = true;
    _active = WeakRef<Scene>(initial, initial->Life());
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    _builders[name] = std::move(builder);
}

Scene* SceneManager::MakeScene(const std::string& name) {
    _scenes.push_back(std::make_unique<Scene>(name, _nextHandle++));
    return _scenes.back().get();
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("scene '" + name + "' is not registered");
        return;
    }
    if (mode == LoadSceneMode::Additive) {
        LoadSceneAsync(name, mode);
        return;
    }
    _pendingSingle = name;
    _hasPendingSingle = true;
}

AsyncOperationPtr SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    if (!IsRegistered(name)) {
        Log::Error("scene '" + name + "' is not registered");
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        auto op = std::make_shared<AsyncOperation>();
        _pendingSingle = name;
        _hasPendingSingle = true;
        // FramesWaited of -1 marks an operation that waits for the single load; the additive loop
        // skips it. A second single load in the same frame replaces the name, and both operations
        // then finish with that one scene.
        _loads.push_back(PendingLoad{name, op, nullptr, -1}); // finished by the single load
        return op;
    }
    auto op = std::make_shared<AsyncOperation>();
    // The scene exists from now on but is not loaded until Build, so lookups by name pass over it.
    Scene* target = MakeScene(name);
    op->SetScene(WeakRef<Scene>(target, target->Life()));
    _loads.push_back(PendingLoad{name, op, target, 0});
    return op;
}

AsyncOperationPtr SceneManager::UnloadSceneAsync(Scene* scene) {
    if (!scene || !scene->IsLoaded() || scene == _ddol.get())
        return nullptr;
    for (auto& u : _unloads)
        if (u.Target == scene)
            return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    _unloads.push_back(PendingUnload{scene, op});
    return op;
}

void SceneManager::SetActiveScene(Scene* scene) {
    if (scene && scene->IsLoaded())
        _active = WeakRef<Scene>(scene, scene->Life());
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
    for (auto& s : _scenes)
        if (s->IsLoaded() && s->Name() == name)
            return s.get();
    return nullptr;
}

std::vector<Scene*> SceneManager::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : _scenes)
        if (s->IsLoaded())
            out.push_back(s.get());
    return out;
}

Scene* SceneManager::SceneForNewObjects() const {
    if (_building)
        return _building;
    return _active.Get();
}

GameObject* SceneManager::FindByPath(const std::string& path) const {
    auto slash = path.find('/');
    // For "GlobalUI/Popup/Root" the root name is "GlobalUI", and "Popup/Root" is looked up below
    // it. Without a slash the whole path is the name. When a root lacks the child, the search goes
    // on with the next root of that name.
    std::string rootName = path.substr(0, slash);
    for (auto& obj : _runtime.GetWorld().Objects()) {
        if (!obj->IsAlive() || obj->IsDestroying() || obj->GetTransform().Parent() || obj->Name() != rootName)
            continue;
        Scene* s = obj->GetScene();
        if (!s || !s->IsLoaded())
            continue;
        if (slash == std::string::npos)
            return obj.get();
        if (auto* t = obj->GetTransform().Find(path.substr(slash + 1)))
            return &t->GetGameObject();
    }
    return nullptr;
}

void SceneManager::Build(Scene& scene) {
    auto it = _builders.find(scene.Name());
    Scene* previous = _building;
    _building = &scene;
    // Set before the builder runs, so code in it can already find this scene among the loaded
    // ones.
    scene._loaded = true;
    auto& world = _runtime.GetWorld();
    world.BeginBuild();
    try {
        if (it != _builders.end())
            it->second(scene);
    } catch (const std::exception& e) {
        Log::Error("building scene '" + scene.Name() + "' failed: " + e.what());
    }
    // Reached after a caught builder error too, so BeginBuild and EndBuild stay paired.
    _building = previous;
    world.EndBuild();
}

void SceneManager::DestroySceneObjects(Scene& scene) {
    for (auto* root : scene.GetRootGameObjects())
        GameObject::Destroy(root);
}

void SceneManager::RemoveScene(Scene* scene) {
    auto it = std::find_if(_scenes.begin(), _scenes.end(), [scene](auto& p) { return p.get() == scene; });
    if (it != _scenes.end())
        _scenes.erase(it);
}

void SceneManager::ProcessEndOfFrame() {
    auto& world = _runtime.GetWorld();

    if (_hasPendingSingle) {
        // Cleared before building, so a LoadScene call made by the builder is kept for the next
        // frame.
        _hasPendingSingle = false;
        std::string name = _pendingSingle;
        // Every scene goes, pending additive loads with them; kept objects stay.
        for (auto& s : _scenes)
            if (s->IsLoaded())
                DestroySceneObjects(*s);
        // Destroyed objects are flushed while their scenes still exist; _scenes is cleared only
        // afterwards.
        world.FlushDestroyed();
        // Copied out before _loads is cleared, since these can finish only once the new scene is
        // built.
        std::vector<PendingLoad> finishedSingles;
        for (auto& l : _loads)
            if (l.FramesWaited < 0)
                finishedSingles.push_back(l);
        _loads.clear();
        for (auto& u : _unloads)
            u.Op->Finish();
        _unloads.clear();
        _scenes.clear();
        Scene* scene = MakeScene(name);
        _active = WeakRef<Scene>(scene, scene->Life());
        Build(*scene);
        for (auto& l : finishedSingles) {
            l.Op->SetScene(WeakRef<Scene>(scene, scene->Life()));
            l.Op->Finish();
        }
    }

    // Additive loads: one frame to reach 0.9, then activation when allowed.
    for (size_t i = 0; i < _loads.size();) {
        auto& l = _loads[i];
        if (l.FramesWaited < 0) {
            ++i;
            continue;
        }
        // A new load has progress 0, so its first pass only moves it to 0.9; a later pass builds
        // the scene.
        if (l.Op->Progress() < 0.9f) {
            l.Op->SetProgress(0.9f);
            ++l.FramesWaited;
            ++i;
            continue;
        }
        if (!l.Op->AllowSceneActivation) {
            ++i;
            continue;
        }
        // Copied and erased before Build, because the builder may queue further loads and
        // reallocate _loads, which would leave l dangling.
        PendingLoad load = l;
        _loads.erase(_loads.begin() + static_cast<long>(i));
        Build(*load.Target);
        load.Op->Finish();
    }

    if (!_unloads.empty()) {
        // Taken out first, so unloads queued by the callbacks wait for the next frame.
        auto unloads = std::move(_unloads);
        _unloads.clear();
        for (auto& u : unloads) {
            DestroySceneObjects(*u.Target);
            world.FlushDestroyed();
            u.Target->_loaded = false;
            // Asked before RemoveScene destroys the scene that _active may refer to.
            bool wasActive = _active.Get() == u.Target;
            RemoveScene(u.Target);
            if (wasActive) {
                auto loaded = LoadedScenes();
                if (!loaded.empty())
                    _active = WeakRef<Scene>(loaded.front(), loaded.front()->Life());
            }
            u.Op->Finish();
        }
    }
}

} // namespace Engine
