#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>

#include "engine/async/CancellationToken.h"
#include "engine/core/Object.h"

namespace Engine {

class GameObject;
class Transform;
class World;
class Routine;
struct RoutineHandle;

// A behaviour attached to a GameObject. The engine calls the hooks in this order: Awake (once, when the
// object is first active), OnEnable, Start (once, before the first Update), Update and LateUpdate every
// frame, OnApplicationPause, OnDisable, OnDestroy (at the end of the frame Destroy was asked in).
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // True from the Destroy call (of this or of its object) on.
    bool IsDestroying() const { return _destroyRequested; }

    // Cancelled when this component is destroyed.
    CancellationToken GetDestroyToken();

    // Step sequences run by this component frame by frame; they stop when it is destroyed or its object is
    // deactivated. Starting runs the sequence at once up to its first wait.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    template <typename T> T* GetComponent() const;
    template <typename T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T> T* GetComponentInParent() const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class GameObject;

    // Per-frame hooks a component type may leave to the base; the world walks only those who override them.
    enum Hook : std::uint8_t { UpdateHook = 1, LateUpdateHook = 2, AllHooks = UpdateHook | LateUpdateHook };
    // The hooks T overrides. `&T::Update` names the base's own function exactly when T does not override it;
    // an override that is not public cannot be named here and counts as used, so the answer errs on calling.
    template <typename T> static constexpr std::uint8_t HooksOf() {
        std::uint8_t hooks = AllHooks;
        if constexpr (requires { &T::Update; })
            if constexpr (std::is_same_v<decltype(&T::Update), void (Component::*)()>)
                hooks &= ~UpdateHook;
        if constexpr (requires { &T::LateUpdate; })
            if constexpr (std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
                hooks &= ~LateUpdateHook;
        return hooks;
    }

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false; // OnEnable ran and OnDisable has not
    bool _destroyRequested = false;
    bool _destroyed = false;
    std::uint8_t _hooks = AllHooks;    // set by AddComponent from the concrete type
    std::uint32_t _updateSlot = 0;     // place in the world's Update list, when in it
    std::uint32_t _lateUpdateSlot = 0; // place in the world's LateUpdate list, when in it
    std::unique_ptr<CancellationTokenSource> _destroyCts;
};

} // namespace Engine
