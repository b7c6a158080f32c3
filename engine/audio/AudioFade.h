#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/WeakRef.h"

namespace Engine {

class AudioSource;

// One running volume fade of a source, advanced by the audio system on the frame clock.
struct AudioFadeState {
    WeakRef<AudioSource> Target;
    float From = 0.0f;
    float To = 0.0f;
    double Duration = 0.0;
    double Elapsed = 0.0;
    std::function<void()> OnComplete;
    bool Dead = false; // killed or finished
};

// A caller's hold on a fade: it can tell whether the fade still runs and kill it without completing it.
class AudioFadeHandle {
public:
    AudioFadeHandle() = default;
    explicit AudioFadeHandle(std::weak_ptr<AudioFadeState> state) : _state(std::move(state)) {}

    bool IsActive() const {
        auto s = _state.lock();
        return s && !s->Dead;
    }
    // Stops the fade where it is; its completion never runs.
    void Kill() {
        if (auto s = _state.lock()) {
            s->Dead = true;
            s->OnComplete = nullptr;
        }
    }

private:
    std::weak_ptr<AudioFadeState> _state;
};

} // namespace Engine
