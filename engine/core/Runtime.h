#pragma once

#include <memory>
#include <string>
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

    // The system of type T, made on first use. It runs in its fixed place of the frame order (see
    // FrameOrder.cpp) however late it is made; a system outside that order runs after the engine's own.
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

    // The frame order by system name: the engine's own in their fixed places (made or not yet), then
    // every other in the order it was made. Development builds print it at start.
    std::vector<std::string> FrameOrder() const;

private:
    // One place in the frame order, filled when its system is made.
    struct FrameSlot {
        std::type_index Key;
        std::string Name;
        System* Sys = nullptr;
        long long JoinedWalk = -1; // a system made during a phase joins at the next one
    };
    template <typename T> void ReserveSlot(const char* name) {
        _frame.push_back(FrameSlot{std::type_index(typeid(T)), name});
    }
    // Reserves the engine's systems' places, once, as the runtime is made (FrameOrder.cpp).
    void ReserveFrameOrder();
    void AddSystem(std::type_index key, std::unique_ptr<System> sys);
    template <typename F> void EachSystem(F&& f);

    Runtime* _previous = nullptr;
    Application _app;
    Time _time;
    std::unique_ptr<World> _world;
    std::unique_ptr<SceneManager> _scenes;
    std::unique_ptr<Resources> _resources;
    std::vector<std::unique_ptr<System>> _systems; // in the order made; torn down in reverse
    std::unordered_map<std::type_index, System*> _systemIndex;
    std::vector<FrameSlot> _frame;
    long long _walk = 0;
};

} // namespace Engine
