#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/scene/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single, Additive };

// Builds a scene's objects; registered under the scene's name.
using SceneBuilder = std::function<void(Scene&)>;

// Scenes by name. Loads by name only queue: a single load replaces every scene at the end of the frame,
// keeping the objects marked DontDestroyOnLoad; additive loads run over frames with activation held back
// on request.
class SceneManager {
public:
    explicit SceneManager(Runtime& runtime);
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const { return _builders.count(name) > 0; }

    // Queues a load; an unknown name is logged and ignored.
    void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Null for an unknown name.
    AsyncOperationPtr LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Additive);
    // Null when the scene cannot be unloaded now (not loaded yet, or already going).
    AsyncOperationPtr UnloadSceneAsync(Scene* scene);

    Scene* GetActiveScene() const { return _active.Get(); }
    void SetActiveScene(Scene* scene);
    Scene* GetSceneByName(const std::string& name) const;
    std::vector<Scene*> LoadedScenes() const;
    int SceneCount() const { return static_cast<int>(LoadedScenes().size()); }
    Scene* DontDestroyOnLoadScene() const { return _ddol.get(); }
    // The scene a root object made now belongs to: the one being built, else the active scene.
    Scene* SceneForNewObjects() const;

    // The first component of type T on an active object of any loaded scene, in creation order.
    template <typename T> T* FindFirstObjectOfType(bool includeInactive = false) const {
        for (auto& obj : _runtime.GetWorld().Objects()) {
            if (!obj->IsAlive() || (!includeInactive && !obj->ActiveInHierarchy()))
                continue;
            Scene* s = obj->GetScene();
            if (!s || !s->IsLoaded())
                continue;
            if (auto* c = obj->template GetComponent<T>())
                return c;
        }
        return nullptr;
    }
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& obj : _runtime.GetWorld().Objects()) {
            if (!obj->IsAlive() || (!includeInactive && !obj->ActiveInHierarchy()))
                continue;
            Scene* s = obj->GetScene();
            if (!s || !s->IsLoaded())
                continue;
            for (auto* c : obj->template GetComponents<T>())
                out.push_back(c);
        }
        return out;
    }
    // An object by path from a scene root ("GlobalUI/Popup/Root"), searched in every loaded scene.
    GameObject* FindByPath(const std::string& path) const;

    // Engine side: applies queued loads and unloads; called at the end of every frame.
    void ProcessEndOfFrame();

private:
    struct PendingLoad {
        std::string Name;
        AsyncOperationPtr Op;
        Scene* Target = nullptr;
        int FramesWaited = 0;
    };
    struct PendingUnload {
        Scene* Target;
        AsyncOperationPtr Op;
    };
    Scene* MakeScene(const std::string& name);
    void Build(Scene& scene);
    void DestroySceneObjects(Scene& scene);
    void RemoveScene(Scene* scene);

    Runtime& _runtime;
    std::map<std::string, SceneBuilder> _builders;
    std::vector<std::unique_ptr<Scene>> _scenes;
    std::unique_ptr<Scene> _ddol;
    WeakRef<Scene> _active;
    Scene* _building = nullptr;
    int _nextHandle = 1;
    std::string _pendingSingle;
    bool _hasPendingSingle = false;
    std::vector<PendingLoad> _loads;
    std::vector<PendingUnload> _unloads;
};

} // namespace Engine
