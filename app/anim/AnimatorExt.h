#pragma once

#include <functional>
#include <string_view>

#include "engine/async/Task.h"

namespace Engine {
class Animator;
}

// Plays an animator state and calls back once the state on layer 0 has run to its end. The wait is tied to
// the animator: destroying it (or its object) first drops the callback. The callback never runs in the frame
// of the play, however short the state.
class AnimatorExt {
public:
    // Plays the state on the animator's default layer and start time, then DelayCall.
    static void Play(Engine::Animator* animator, std::string_view stateName,
                     std::function<void()> callback = {});
    static void Play(Engine::Animator* animator, int stateHash, std::function<void()> callback = {});
    // Nothing without a callback; else, from the next frame on, calls it once at the first frame whose
    // layer-0 current state has a normalised time of 1 or more.
    static void DelayCall(Engine::Animator* animator, std::function<void()> callback);
    // Plays the state, waits until layer 0's normalised time reaches 1, calls the callback when given and
    // completes. A failure on the way (the callback's included) ends the task with it; destroying the
    // animator first ends it as cancelled.
    static Engine::Task<void> PlayAsync(Engine::Animator* animator, std::string_view stateName,
                                        std::function<void()> callback = {});
    static Engine::Task<void> PlayAsync(Engine::Animator* animator, int stateHash,
                                        std::function<void()> callback = {});
};
