#pragma once

#include <string>
#include <vector>

#include "engine/core/Life.h"
#include "engine/core/WeakRef.h"

namespace Engine {

class GameObject;

// One loaded (or loading) scene. Owned by the SceneManager; hold a WeakRef<Scene> across frames.
class Scene {
public:
    Scene(std::string name, int handle) : _name(std::move(name)), _handle(handle) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    int Handle() const { return _handle; }
    bool IsLoaded() const { return _loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    LifeRef Life() const { return _life.Ref(); }

private:
    friend class SceneManager;
    std::string _name;
    int _handle;
    bool _loaded = false;
    LifeOwner _life;
};

} // namespace Engine
