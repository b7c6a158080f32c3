#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"

namespace ProjectName::Common {

// Keeps one tween sequence per target object: starting a new one first completes the old one.
class TweenSequenceManager {
public:
    explicit TweenSequenceManager(Engine::GameObject* target);

    // Records id; completes the current sequence with its callbacks; returns a new sequence that starts
    // paused, stays after completing and dies with the target.
    Engine::Sequence Create(int id);
    // Completes the current sequence with its callbacks and forgets it.
    void Complete();
    // Kills the current sequence without completing it and forgets it.
    void Kill();

private:
    Engine::Sequence _seq;
    Engine::WeakRef<Engine::GameObject> _target;
    int _currentId = 0;
};

} // namespace ProjectName::Common
