/*
 * Owns the game objects and takes their components through Awake, OnEnable, Start, the update
 * passes, OnDisable and OnDestroy. A component sits in several lists at once; its entries in the
 * two update lists carry a Runnable flag derived from its state. Destruction has two steps:
 * RequestDestroy flags and queues, then FlushDestroyed calls the hooks and frees the memory. Freed
 * components leave null holes that are compacted at the end of a flush, so code that walks the
 * lists must expect null.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Engine {

namespace {
// A failing hook must not take the frame down: log it and go on with the next component.
template <typename F> void Guard(const char* hook, Component* comp, F&& f) {
    // Handles std::exception and types derived from it; anything else thrown passes through to the
    // caller.
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error(std::string("exception in ") + hook + " of " + comp->GetGameObject().Path() + ": " +
                   e.what());
    }
}
} // namespace

World::World() = default;
World::~World() {
    DestroyAll();
}

GameObject* World::CreateObject(std::string name, Scene* scene) {
    auto obj = std::unique_ptr<GameObject>(new GameObject(std::move(name), *this));
    obj->_scene = scene;
    auto* raw = obj.get();
    _objects.push_back(std::move(obj));
    return raw;
}

void World::BeginBuild() {
    ++_buildDepth;
}

void World::EndBuild() {
    // Builds nest: at depth 2 the first EndBuild returns, and the second awakens the list.
    if (--_buildDepth > 0)
        return;
    // Awake everything made in the build, in creation order; an Awake may create more, which join the list.
    for (size_t i = 0; i < _pendingAwake.size(); ++i) {
        Component* c = _pendingAwake[i];
        // A flush can leave null here. Components of inactive objects are passed over, and
        // OnActiveChanged awakens them once their object becomes active.
        if (c && !c->_destroyed && c->_gameObject->ActiveInHierarchy())
            Awaken(c);
    }
    _pendingAwake.clear();
}

void World::OnComponentAttached(Component* comp) {
    _components.push_back(comp);
    // Listed even while disabled; the component waits here until a frame finds it enabled.
    _pendingStart.push_back(comp);
    // The slot lets RefreshRunnable reach the entry without a search. The entry starts as not
    // runnable, because Start has yet to run.
    if (comp->_hooks & Component::UpdateHook) {
        comp->_updateSlot = static_cast<std::uint32_t>(_updaters.size());
        _updaters.push_back({comp, false});
    }
    if (comp->_hooks & Component::LateUpdateHook) {
        comp->_lateUpdateSlot = static_cast<std::uint32_t>(_lateUpdaters.size());
        _lateUpdaters.push_back({comp, false});
    }
    if (_buildDepth > 0) {
        _pendingAwake.push_back(comp);
        return;
    }
    if (comp->_gameObject->ActiveInHierarchy())
        Awaken(comp);
}

void World::Awaken(Component* comp) {
    if (!comp->_awoken) {
        // Set before the hook, so a nested call cannot run Awake twice. Later activations skip
        // this block and go straight to enabling.
        comp->_awoken = true;
        Guard("Awake", comp, [&] { comp->Awake(); });
    }
    // Tested after Awake, which may itself have disabled the component or deactivated its object.
    if (comp->_enabled && !comp->_destroyed && comp->_gameObject->ActiveInHierarchy())
        CallEnable(comp);
}

void World::CallEnable(Component* comp) {
    if (comp->_enableCalled)
        return;
    // The flag pairs each OnEnable with one OnDisable. It changes before the hook, so a hook that
    // toggles the component again sees the new state.
    comp->_enableCalled = true;
    RefreshRunnable(comp);
    Guard("OnEnable", comp, [&] { comp->OnEnable(); });
}

void World::CallDisable(Component* comp) {
    if (!comp->_enableCalled)
        return;
    comp->_enableCalled = false;
    RefreshRunnable(comp);
    Guard("OnDisable", comp, [&] { comp->OnDisable(); });
}

void World::OnActiveChanged(GameObject& obj, bool nowActive) {
    for (auto& c : obj._components) {
        if (c->_destroyed)
            continue;
        if (nowActive) {
            if (_buildDepth > 0 && !c->_awoken)
                continue; // the build's end awakes it
            Awaken(c.get());
        } else {
            CallDisable(c.get());
        }
    }
}

void World::OnEnabledChanged(Component& comp) {
    // Before Awake there is nothing to call, since Awaken reads _enabled itself later.
    if (!comp._awoken || comp._destroyed)
        return;
    if (comp._enabled && comp._gameObject->ActiveInHierarchy())
        CallEnable(&comp);
    else
        CallDisable(&comp);
}

void World::RunStartAndUpdate() {
    // Components made during either pass join at the next frame.
    const size_t startCount = _pendingStart.size();
    const size_t updateCount = _updaters.size();
    bool startedAny = false;
    for (size_t i = 0; i < startCount; ++i) {
        Component* c = _pendingStart[i];
        // A component that is not enabled yet stays in the list and is tried again next frame.
        if (c && !c->_started && c->_enableCalled && !c->_destroyRequested) {
            c->_started = true;
            startedAny = true;
            // Made runnable before Start, so its first Update can follow in the pass below, within
            // the same frame.
            RefreshRunnable(c);
            Guard("Start", c, [&] { c->Start(); });
        }
    }
    // Erased after the loop, because erasing inside it would shift the indices still to be
    // visited.
    if (startedAny)
        std::erase_if(_pendingStart, [](Component* c) { return c && c->_started; });
    for (size_t i = 0; i < updateCount; ++i) {
        const HookEntry e = _updaters[i]; // a copy: the hook may add components
        // Runnable is read when the entry's turn comes, so a component disabled or marked for
        // destruction earlier in this pass is skipped.
        if (e.Runnable)
            Guard("Update", e.Comp, [c = e.Comp] { c->Update(); });
    }
}

void World::RunLateUpdate() {
    const size_t count = _lateUpdaters.size();
    for (size_t i = 0; i < count; ++i) {
        const HookEntry e = _lateUpdaters[i];
        if (e.Runnable)
            Guard("LateUpdate", e.Comp, [c = e.Comp] { c->LateUpdate(); });
    }
}

void World::BroadcastPause(bool paused) {
    const size_t count = _components.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = _components[i];
        // Enabled components hear of a pause even if their Start has not run.
        if (c && c->_enableCalled && !c->_destroyed)
            Guard("OnApplicationPause", c, [&] { c->OnApplicationPause(paused); });
    }
}

void World::RequestDestroy(GameObject* obj) {
    if (!obj || obj->_destroyRequested)
        return;
    std::vector<GameObject*> subtree;
    CollectSubtree(obj, subtree);
    // The whole subtree is flagged at once, so its components get no further Start, Update or
    // LateUpdate while they wait for the flush.
    for (auto* o : subtree) {
        o->_destroyRequested = true;
        for (auto& c : o->_components) {
            c->_destroyRequested = true;
            RefreshRunnable(c.get());
        }
    }
    // The root alone is queued; FlushDestroyed collects the subtree afresh, including children
    // added in the meantime.
    _destroyQueue.push_back(obj);
}

void World::RequestDestroy(Component* comp) {
    if (!comp || comp->_destroyRequested)
        return;
    comp->_destroyRequested = true;
    RefreshRunnable(comp);
    _componentDestroyQueue.push_back(comp);
}

template <typename F> void World::EachComponentList(F&& f) {
    // Covers the plain pointer lists; the update lists hold slots and go through ForgetHooks and
    // CompactHooks.
    f(_components);
    f(_pendingAwake);
    f(_pendingStart);
}

void World::RefreshRunnable(Component* comp) {
    // Must be recomputed whenever one of these three flags changes, as the update passes look at
    // the stored result alone.
    const bool runnable = comp->_started && comp->_enableCalled && !comp->_destroyRequested;
    if (comp->_hooks & Component::UpdateHook)
        RefreshEntry(_updaters, comp->_updateSlot, comp, runnable);
    if (comp->_hooks & Component::LateUpdateHook)
        RefreshEntry(_lateUpdaters, comp->_lateUpdateSlot, comp, runnable);
}

void World::RefreshEntry(std::vector<HookEntry>& list, std::uint32_t slot, Component* comp, bool runnable) {
    // The check costs nothing and keeps a stale slot from touching another component's entry.
    if (slot < list.size() && list[slot].Comp == comp)
        list[slot].Runnable = runnable;
}

void World::CompactHooks(std::vector<HookEntry>& list, std::uint32_t Component::*slot) {
    // Erasing shifts later entries, so the slots are rewritten: with slot 1 of three removed, the
    // entry in slot 2 moves to 1.
    std::erase_if(list, [](const HookEntry& e) { return e.Comp == nullptr; });
    for (size_t i = 0; i < list.size(); ++i)
        list[i].Comp->*slot = static_cast<std::uint32_t>(i);
}

template <typename F> void World::ForgetHooks(F&& gone) {
    // Entries are blanked rather than erased, which keeps the other components' slots correct
    // until CompactHooks runs.
    for (auto* list : {&_updaters, &_lateUpdaters})
        for (auto& e : *list)
            if (e.Comp && gone(e.Comp))
                e = {nullptr, false};
}

void World::CollectSubtree(GameObject* obj, std::vector<GameObject*>& out) {
    // A parent is added before its children, so reading the list backwards visits children first.
    out.push_back(obj);
    for (auto* child : obj->_transform.Children())
        CollectSubtree(&child->GetGameObject(), out);
}

void World::DestroyComponentNow(Component* comp) {
    if (comp->_destroyed)
        return;
    // OnDisable comes first, while the component is not yet marked destroyed. Setting the mark
    // next makes a repeated call return at once.
    CallDisable(comp);
    comp->_destroyed = true;
    if (comp->_destroyCts)
        comp->_destroyCts->Cancel();
    // A component that never awoke gets no OnDestroy, though the listeners below still hear of it.
    if (comp->_awoken)
        Guard("OnDestroy", comp, [&] { comp->OnDestroy(); });
    for (auto& fn : _destroyListeners)
        fn(comp);
    // Left until last, so weak handles still resolve inside OnDestroy and the listeners.
    comp->MarkDead();
}

void World::FlushDestroyed() {
    // A hook may call back into the flush; the outer loop then picks up whatever was queued.
    if (_flushing)
        return;
    _flushing = true;
    bool freedAny = false;
    // OnDestroy may destroy more: loop until nothing is queued.
    while (!_destroyQueue.empty() || !_componentDestroyQueue.empty()) {
        // The queue is moved out first, because OnDestroy may add to it while this batch is
        // walked.
        auto comps = std::move(_componentDestroyQueue);
        _componentDestroyQueue.clear();
        for (auto* c : comps) {
            if (c->_destroyed || c->_gameObject->_destroyRequested)
                continue; // goes with its object
            DestroyComponentNow(c);
            auto& list = c->_gameObject->_components;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            // The lists must drop the pointer before the erase below frees the component.
            EachComponentList([c](std::vector<Component*>& l) {
                std::replace(l.begin(), l.end(), c, static_cast<Component*>(nullptr));
            });
            ForgetHooks([c](Component* x) { return x == c; });
            if (it != list.end())
                list.erase(it);
            freedAny = true;
        }

        auto roots = std::move(_destroyQueue);
        _destroyQueue.clear();
        // An object appears twice if it and then its parent were queued. That is harmless, as
        // DestroyComponentNow ignores the repeat and the memory is freed later in one step.
        std::vector<GameObject*> doomed;
        for (auto* r : roots)
            if (r->IsAlive())
                CollectSubtree(r, doomed);
        // Children first, as objects leave the tree bottom-up.
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
            GameObject* o = *it;
            for (auto cit = o->_components.rbegin(); cit != o->_components.rend(); ++cit)
                DestroyComponentNow(cit->get());
        }
        // A separate pass, so the hooks above ran while the doomed objects were still linked and
        // alive.
        for (auto it = doomed.rbegin(); it != doomed.rend(); ++it) {
            GameObject* o = *it;
            o->MarkDead();
            o->_transform.DetachFromParent();
            for (auto* child : std::vector<Transform*>(o->_transform.Children()))
                child->_parent = nullptr; // already doomed
            o->_transform._children.clear();
        }
        if (!doomed.empty()) {
            // Sorted by address so that each membership test below is a binary search.
            std::vector<GameObject*> sorted = doomed;
            std::sort(sorted.begin(), sorted.end());
            auto doomedObject = [&sorted](Component* c) {
                return std::binary_search(sorted.begin(), sorted.end(), c->_gameObject);
            };
            // Has to precede the erase from _objects, since the test reads each component's
            // _gameObject.
            EachComponentList([&doomedObject](std::vector<Component*>& l) {
                for (auto& c : l)
                    if (c && doomedObject(c))
                        c = nullptr;
            });
            ForgetHooks(doomedObject);
            _objects.erase(std::remove_if(_objects.begin(), _objects.end(),
                                          [&](auto& p) {
                                              return std::binary_search(sorted.begin(), sorted.end(),
                                                                        p.get());
                                          }),
                           _objects.end());
            freedAny = true;
        }
    }
    if (freedAny) {
        // The build's awake list keeps its holes: EndBuild walks it by index and skips them.
        std::erase(_components, nullptr);
        std::erase(_pendingStart, nullptr);
        CompactHooks(_updaters, &Component::_updateSlot);
        CompactHooks(_lateUpdaters, &Component::_lateUpdateSlot);
    }
    _flushing = false;
}

void World::DestroyAll() {
    // Queuing the roots is enough, as RequestDestroy flags everything beneath them.
    for (auto& o : _objects)
        if (!o->_transform.Parent())
            RequestDestroy(o.get());
    FlushDestroyed();
    // Frees what is left, such as objects that hooks created during the flush.
    _objects.clear();
    EachComponentList([](std::vector<Component*>& l) { l.clear(); });
    _updaters.clear();
    _lateUpdaters.clear();
}

} // namespace Engine
