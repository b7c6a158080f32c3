#include "engine/core/Runtime.h"

#include <cassert>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace Engine {

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime() : _previous(g_current) {
    g_current = this;
    _world = std::make_unique<World>();
    _scenes = std::make_unique<SceneManager>(*this);
    _resources = std::make_unique<Resources>();
}

Runtime::~Runtime() {
    // Objects go first (their OnDestroy may still use systems), then systems in reverse order.
    _world->DestroyAll();
    _scenes.reset();
    while (!_systems.empty()) {
        _systems.pop_back();
    }
    _systemIndex.clear();
    _world.reset();
    g_current = _previous;
}

Runtime& Runtime::Current() {
    if (!g_current) {
        Log::Error("no engine runtime exists");
        std::abort();
    }
    return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

void Runtime::AddSystem(std::type_index key, std::unique_ptr<System> sys) {
    auto it = _systemIndex.find(key);
    if (it != _systemIndex.end()) {
        for (auto& s : _systems)
            if (s.get() == it->second) {
                s = std::move(sys);
                it->second = s.get();
                return;
            }
    }
    _systemIndex[key] = sys.get();
    _systems.push_back(std::move(sys));
}

template <typename F> void Runtime::EachSystem(F&& f) {
    // Systems made during the walk join at the next phase.
    const size_t count = _systems.size();
    for (size_t i = 0; i < count; ++i)
        f(*_systems[i]);
}

void Runtime::Tick(float deltaSeconds) {
    if (deltaSeconds < 0)
        deltaSeconds = 0;
    _time.UnscaledDeltaTime = deltaSeconds;
    _time.DeltaTime = deltaSeconds * _time.TimeScale;
    _time.UnscaledTime += deltaSeconds;
    _time.TimeSinceStart += _time.DeltaTime;
    ++_time.FrameCount;

    EachSystem([](System& s) { s.EarlyUpdate(); });
    _world->RunStartAndUpdate();
    EachSystem([](System& s) { s.Update(); });
    EachSystem([](System& s) { s.PreLateUpdate(); });
    _world->RunLateUpdate();
    EachSystem([](System& s) { s.PostLateUpdate(); });
    EachSystem([](System& s) { s.EndOfFrame(); });
    _world->FlushDestroyed();
    _scenes->ProcessEndOfFrame();
    _world->FlushDestroyed();
    EachSystem([](System& s) { s.Render(); });
}

void Runtime::SetPaused(bool paused) {
    if (_app._paused == paused)
        return;
    _app._paused = paused;
    EachSystem([paused](System& s) { s.OnPause(paused); });
    _world->BroadcastPause(paused);
}

float Time::Delta() { return Runtime::Current().GetTime().DeltaTime; }
float Time::UnscaledDelta() { return Runtime::Current().GetTime().UnscaledDeltaTime; }
double Time::Now() { return Runtime::Current().GetTime().TimeSinceStart; }
double Time::UnscaledNow() { return Runtime::Current().GetTime().UnscaledTime; }
long long Time::Frame() { return Runtime::Current().GetTime().FrameCount; }

} // namespace Engine
