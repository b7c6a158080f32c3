/*
 * Holds plain pointers to the registered animators and advances the active, enabled ones in each
 * pass. An animator that leaves during a pass is replaced by null, and the gaps are removed once
 * the loop has ended.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Runtime.h"

namespace Engine {

void AnimatorSystem::Register(Animator* animator) {
    _animators.push_back(animator);
}

void AnimatorSystem::Unregister(Animator* animator) {
    auto it = std::find(_animators.begin(), _animators.end(), animator);
    if (it == _animators.end())
        return;
    // Erasing here would shift later animators down one place, and the running loop would skip
    // one.
    if (_updating) {
        *it = nullptr;
        _holes = true;
    } else {
        _animators.erase(it);
    }
}

std::size_t AnimatorSystem::Count() const {
    return static_cast<size_t>(
        std::count_if(_animators.begin(), _animators.end(), [](auto* a) { return a; }));
}

void AnimatorSystem::PreLateUpdate() {
    const float dt = Runtime::Current().GetTime().DeltaTime;
    _updating = true;
    // Indexing up to a fixed count stays valid even if a Register during the pass reallocates the
    // vector.
    const size_t count = _animators.size();
    for (size_t i = 0; i < count; ++i) {
        Animator* a = _animators[i];
        if (a && a->IsActiveAndEnabled())
            a->Advance(dt);
    }
    _updating = false;
    if (_holes) {
        _animators.erase(std::remove(_animators.begin(), _animators.end(), nullptr), _animators.end());
        _holes = false;
    }
}

} // namespace Engine
