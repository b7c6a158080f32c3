#pragma once

#include <memory>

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

    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _enableCalled = false; // OnEnable ran and OnDisable has not
    bool _destroyRequested = false;
    bool _destroyed = false;
    std::unique_ptr<CancellationTokenSource> _destroyCts;
};

} // namespace Engine
