#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace Engine {

class SceneManager;
class Resources;

// The engine instance: world, scenes, resources, clock, app facts and per-frame systems. One exists while
// the game or a test runs; it is reached through Current(). Tests make a fresh one per case.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    // One frame of `deltaSeconds` (unscaled).
    void Tick(float deltaSeconds);
    // Pause or resume: systems first, then every active component's OnApplicationPause.
    void SetPaused(bool paused);

    World& GetWorld() { return *_world; }
    SceneManager& Scenes() { return *_scenes; }
    Resources& GetResources() { return *_resources; }
    Application& App() { return _app; }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }

    // The system of type T, made and registered on first use.
    template <typename T> T& GetSystem() {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        if (it != _systemIndex.end())
            return *static_cast<T*>(it->second);
        auto sys = std::make_unique<T>();
        T& ref = *sys;
        AddSystem(std::type_index(typeid(T)), std::move(sys));
        return ref;
    }
    template <typename T> T* FindSystem() {
        auto it = _systemIndex.find(std::type_index(typeid(T)));
        return it == _systemIndex.end() ? nullptr : static_cast<T*>(it->second);
    }
    // Installs a system under T (a backend chosen at start, or a test double).
    template <typename T> T& SetSystem(std::unique_ptr<T> sys) {
        T& ref = *sys;
        AddSystem(std::type_index(typeid(T)), std::move(sys));
        return ref;
    }

private:
    void AddSystem(std::type_index key, std::unique_ptr<System> sys);
    template <typename F> void EachSystem(F&& f);

    Runtime* _previous = nullptr;
    Application _app;
    Time _time;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Resources> _resources;
    std::vector<std::unique_ptr<System>> _systems;
    std::unordered_map<std::type_index, System*> _systemIndex;
};

} // namespace Engine
