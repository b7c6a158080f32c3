/*
 * Owns the engine's parts and drives them one frame at a time. Tick advances the clock, alternates
 * system phases with the world's component passes, and ends with destruction, scene work and
 * rendering. Systems are owned in creation order but called in the order of the frame slots, which
 * can be reserved before their system exists. Runtimes nest: a new one becomes current, and its
 * destructor restores the one before.
 */
#include "engine/core/Runtime.h"

#include <algorithm>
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
    // Set before the parts are built, so code in their constructors can already use Current().
    g_current = this;
    ReserveFrameOrder();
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
    _frame.clear();
    // Released after the systems, so the world still exists while their destructors run.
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

bool Runtime::HasCurrent() {
    return g_current != nullptr;
}

void Runtime::AddSystem(std::type_index key, std::unique_ptr<System> sys) {
    System* made = sys.get();
    auto it = _systemIndex.find(key);
    if (it != _systemIndex.end()) {
        // A replacement takes the place of the system it replaces, in ownership and in the frame.
        for (auto& s : _systems)
            if (s.get() == it->second) {
                for (auto& slot : _frame)
                    if (slot.Sys == it->second)
                        slot.Sys = made;
                // Frees the old system, now that no frame slot points to it.
                s = std::move(sys);
                it->second = made;
                return;
            }
    }
    _systemIndex[key] = made;
    _systems.push_back(std::move(sys));
    // A reserved slot already has the key and keeps its place; a key without a slot is appended
    // and runs after the others.
    auto slot = std::find_if(_frame.begin(), _frame.end(), [&](const FrameSlot& f) { return f.Key == key; });
    if (slot == _frame.end())
        slot = _frame.insert(_frame.end(), FrameSlot{key, key.name()});
    slot->Sys = made;
    // A system made during walk 7 stores 7, so that walk skips it and walk 8 is its first.
    slot->JoinedWalk = _walk;
}

template <typename F> void Runtime::EachSystem(F&& f) {
    // Systems made during the walk join at the next phase; slots reserved for them are already in place.
    const long long walk = ++_walk;
    const size_t count = _frame.size();
    // Indexed rather than iterated, since a hook that makes a system can grow _frame and move its
    // storage.
    for (size_t i = 0; i < count; ++i)
        if (System* s = _frame[i].Sys; s && _frame[i].JoinedWalk != walk)
            f(*s);
}

std::vector<std::string> Runtime::FrameOrder() const {
    std::vector<std::string> names;
    names.reserve(_frame.size());
    for (const auto& slot : _frame)
        names.push_back(slot.Name);
    return names;
}

void Runtime::Tick(float deltaSeconds) {
    if (deltaSeconds < 0)
        deltaSeconds = 0;
    _time.UnscaledDeltaTime = deltaSeconds;
    // With TimeScale 0.5, a step of 0.02 gives a DeltaTime of 0.01, while the unscaled fields
    // advance by 0.02.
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
    // Frees what the scene step may have queued, so that it is gone before Render.
    _world->FlushDestroyed();
    EachSystem([](System& s) { s.Render(); });
}

void Runtime::SetPaused(bool paused) {
    if (_app._paused == paused)
        return;
    // Stored before the hooks run, so they read the new state and a nested call with the same
    // value returns at once.
    _app._paused = paused;
    EachSystem([paused](System& s) { s.OnPause(paused); });
    _world->BroadcastPause(paused);
}

float Time::Delta() {
    return Runtime::Current().GetTime().DeltaTime;
}
float Time::UnscaledDelta() {
    return Runtime::Current().GetTime().UnscaledDeltaTime;
}
double Time::Now() {
    return Runtime::Current().GetTime().TimeSinceStart;
}
double Time::UnscaledNow() {
    return Runtime::Current().GetTime().UnscaledTime;
}
long long Time::Frame() {
    return Runtime::Current().GetTime().FrameCount;
}

} // namespace Engine
