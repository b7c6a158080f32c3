/*
 * Holds one sequence handle and ends the old sequence before a new one takes its place.
 */
#include "app/anim/TweenSequenceManager.h"

#include "engine/tween/Tweens.h"

namespace ProjectName::Common {

TweenSequenceManager::TweenSequenceManager(Engine::GameObject* target) : _target(Engine::RefOf(target)) {}

Engine::Sequence TweenSequenceManager::Create(int id) {
    _currentId = id;
    // The old sequence's callbacks run here, before its handle is overwritten and with _currentId
    // already changed.
    _seq.Complete(true);
    _seq = Engine::Tweens::MakeSequence().Pause().SetAutoKill(false).SetLink(_target.Get());
    return _seq;
}

void TweenSequenceManager::Complete() {
    _seq.Complete(true);
    _seq.Reset();
}

void TweenSequenceManager::Kill() {
    _seq.Kill();
    _seq.Reset();
}

} // namespace ProjectName::Common
