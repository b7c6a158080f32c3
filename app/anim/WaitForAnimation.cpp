/*
 * A polled wait that compares the state recorded for one layer with what that layer plays at each
 * check.
 */
#include "app/anim/WaitForAnimation.h"

#include "engine/anim/Animator.h"

WaitForAnimation::WaitForAnimation(Engine::Animator* animator, int layer)
    : m_animator(Engine::RefOf(animator)), m_layerNo(layer) {
    // Without an animator the hash stays 0, but KeepWaiting returns before comparing it.
    if (animator)
        m_lastStateHash = animator->GetCurrentAnimatorStateInfo(layer).FullPathHash;
}

void WaitForAnimation::Init(Engine::Animator* animator, int layer, int hash) {
    m_animator = Engine::RefOf(animator);
    m_layerNo = layer;
    m_lastStateHash = hash;
}

bool WaitForAnimation::KeepWaiting() const {
    auto* animator = m_animator.Get();
    if (!animator)
        return false;
    const auto info = animator->GetCurrentAnimatorStateInfo(m_layerNo);
    // The recorded identity may be either hash of the state (Init takes whichever the caller has).
    const bool same = info.FullPathHash == m_lastStateHash || info.ShortNameHash == m_lastStateHash;
    // The recorded state at 0.98 keeps waiting and at 1.0 ends; another state ends the wait at 0.1
    // too.
    return same && info.NormalizedTime < 1.0f;
}
