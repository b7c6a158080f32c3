#pragma once

#include <functional>
#include <string>

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Animator;
}

// A component that plays states of the animator on its own object and calls back when they end (through
// WaitForAnimation). At creation it waits for the state then current and calls AfterEvent.
class BaseAnimator : public Engine::Component {
public:
    Engine::Animator* Animator() const { return _animator.Get(); }
    void SetAnimator(Engine::Animator* animator);
    const std::function<void()>& AfterEvent() const { return _afterEvent; }
    void SetAfterEvent(std::function<void()> fn) { _afterEvent = std::move(fn); }

    // Plays the state on layer 0 from its start; one frame later waits for it to end, then calls back.
    void Play(const std::string& stateName, std::function<void()> callback = {});
    // The same on the layer of that name.
    void Play(const std::string& stateName, const std::string& layerName,
              std::function<void()> callback = {});
    // Plays the state on layer 0 at its last frame.
    void SkipAnimation(const std::string& stateName);
    // Replays layer 0's current state from its middle (normalised time 0.5); the start frame is not used.
    void ResetAnimation(int startFrame);
    // The full-path hash of layer 0's current state (0 without an animator).
    int GetCurrentNameHash() const;
    void StateNameValidate(const std::string& stateName);

protected:
    // Takes the animator of its own object and, when there is one, starts the auto sequence.
    void Awake() override;

private:
    Engine::Routine WaitAndCall(int layer, std::function<void()> callback);
    void PlayOn(const std::string& stateName, int layer, std::function<void()> callback);

    Engine::WeakRef<Engine::Animator> _animator;
    std::function<void()> _afterEvent;
};
