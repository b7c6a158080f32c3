#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class Scene;

// Owns every live GameObject and drives the component life cycle. Iteration is in creation order, so frames
// are deterministic; objects and components added during a pass join the next pass, removals happen only at
// the end of the frame.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    GameObject* CreateObject(std::string name, Scene* scene);

    // Build scopes hold back Awake and OnEnable until the whole tree is made (templates, scene builders), so
    // each creation step sees its siblings and the values the builder set.
    void BeginBuild();
    void EndBuild();
    bool Building() const { return _buildDepth > 0; }

    void RunStartAndUpdate();
    void RunLateUpdate();
    void BroadcastPause(bool paused);

    void RequestDestroy(GameObject* obj);
    void RequestDestroy(Component* comp);
    // Runs OnDisable and OnDestroy for everything queued, children first, and frees it.
    void FlushDestroyed();
    // Destroys everything at once (teardown).
    void DestroyAll();

    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return _objects; }
    size_t ComponentCount() const { return _components.size(); }

    // Called for every component as it is destroyed, after its OnDestroy.
    void AddDestroyListener(std::function<void(Component*)> fn) {
        _destroyListeners.push_back(std::move(fn));
    }

    // Hooks called by GameObject and Component.
    void OnComponentAttached(Component* comp);
    void OnActiveChanged(GameObject& obj, bool nowActive);
    void OnEnabledChanged(Component& comp);

private:
    void Awaken(Component* comp);
    void CallEnable(Component* comp);
    void CallDisable(Component* comp);
    void DestroyComponentNow(Component* comp);
    void CollectSubtree(GameObject* obj, std::vector<GameObject*>& out);
    template <typename F> void EachComponentList(F&& f);
    // One caller of a per-frame hook and whether it would run now (started, enabled, not being destroyed).
    // The world keeps the flag in step with the component's, so a pass reads only its list.
    struct HookEntry {
        Component* Comp;
        bool Runnable;
    };
    // Brings the component's entries in step after one of its run flags changed.
    void RefreshRunnable(Component* comp);
    static void RefreshEntry(std::vector<HookEntry>& list, std::uint32_t slot, Component* comp,
                             bool runnable);
    // Drops freed entries and renumbers the slots of the rest.
    static void CompactHooks(std::vector<HookEntry>& list, std::uint32_t Component::*slot);
    template <typename F> void ForgetHooks(F&& gone);

    std::vector<std::unique_ptr<GameObject>> _objects;
    std::vector<Component*> _components; // creation order; null where freed until compaction
    // Creation-ordered subsets walked each frame: not yet started, and overriding Update / LateUpdate.
    std::vector<Component*> _pendingStart;
    std::vector<HookEntry> _updaters;
    std::vector<HookEntry> _lateUpdaters;
    std::vector<Component*> _pendingAwake;
    std::vector<GameObject*> _destroyQueue;
    std::vector<Component*> _componentDestroyQueue;
    std::vector<std::function<void(Component*)>> _destroyListeners;
    int _buildDepth = 0;
    bool _flushing = false;
};

} // namespace Engine
