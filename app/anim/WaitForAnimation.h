#pragma once

#include "engine/async/Routine.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Animator;
}

// A step-sequence wait (co_await it as an lvalue): keeps waiting while the layer still plays the recorded
// state and its normalised time is below 1. A state change on the layer, or the animator going, ends it.
class WaitForAnimation {
public:
    WaitForAnimation() = default;
    // Records the animator, the layer and the identity of the layer's current state.
    WaitForAnimation(Engine::Animator* animator, int layer);

    // Records the three values as given.
    void Init(Engine::Animator* animator, int layer, int hash);
    bool KeepWaiting() const;

private:
    Engine::WeakRef<Engine::Animator> m_animator;
    int m_lastStateHash = 0;
    int m_layerNo = 0;
};

// Step sequences outside the engine's namespace can write co_await wait without a using-declaration.
inline Engine::Detail::RoutineWait operator co_await(WaitForAnimation& wait) {
    return Engine::operator co_await(wait);
}
