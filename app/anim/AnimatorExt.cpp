/*
 * Starts an animator state and then watches layer 0 until its current state has run out, either
 * detached (Play, DelayCall) or as a task the caller can await (PlayAsync). The name and hash
 * overloads meet in two templates that treat a null animator differently: PlayThenDelayCall logs
 * it, PlayThenWait returns a failed task. Both paths end in WaitForEnd, which polls through a weak
 * reference under the animator's destroy token.
 */
#include "app/anim/AnimatorExt.h"

#include <stdexcept>

#include "engine/anim/Animator.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/Log.h"

namespace {

using Engine::Animator;
using Engine::CancellationToken;
using Engine::Task;
using Engine::WeakRef;

// Waits until layer 0 of the animator reaches the end of its current state. The first look is at the next
// frame's task pass, never in the frame the wait began.
Task<void> WaitForEnd(WeakRef<Animator> animator, CancellationToken token, std::function<void()> callback) {
    // A destroyed animator gives false, not true, so its loss cannot pass for a finished state;
    // ending the wait is then left to the token.
    std::function<bool()> ended = [animator] {
        auto* a = animator.Get();
        return a && a->GetCurrentAnimatorStateInfo(0).NormalizedTime >= 1.0f;
    };
    co_await Engine::Async::WaitUntil(ended, token);
    // PlayAsync may pass an empty callback, and calling an empty std::function would throw.
    if (callback)
        callback();
}

Task<void> MissingAnimator(const char* where) {
    return Task<void>::FromException(
        std::make_exception_ptr(std::invalid_argument(std::string(where) + ": no animator")));
}

template <typename State>
void PlayThenDelayCall(Animator* animator, State state, std::function<void()> callback) {
    if (!animator) {
        Engine::Log::Error("AnimatorExt.Play: no animator");
        return;
    }
    animator->Play(state);
    // With an empty callback DelayCall returns at once, so a plain Play starts no wait.
    AnimatorExt::DelayCall(animator, std::move(callback));
}

template <typename State>
Task<void> PlayThenWait(Animator* animator, State state, std::function<void()> callback) {
    if (!animator)
        return MissingAnimator("AnimatorExt.PlayAsync");
    animator->Play(state);
    return WaitForEnd(Engine::RefOf(animator), animator->GetDestroyToken(), std::move(callback));
}

} // namespace

void AnimatorExt::Play(Animator* animator, std::string_view stateName, std::function<void()> callback) {
    PlayThenDelayCall(animator, stateName, std::move(callback));
}

void AnimatorExt::Play(Animator* animator, int stateHash, std::function<void()> callback) {
    PlayThenDelayCall(animator, stateHash, std::move(callback));
}

void AnimatorExt::DelayCall(Animator* animator, std::function<void()> callback) {
    if (!callback)
        return;
    if (!animator) {
        Engine::Log::Error("AnimatorExt.DelayCall: no animator");
        return;
    }
    // Nobody awaits this task, so it is let go to run by itself.
    WaitForEnd(Engine::RefOf(animator), animator->GetDestroyToken(), std::move(callback)).Forget();
}

Task<void> AnimatorExt::PlayAsync(Animator* animator, std::string_view stateName,
                                  std::function<void()> callback) {
    return PlayThenWait(animator, stateName, std::move(callback));
}

Task<void> AnimatorExt::PlayAsync(Animator* animator, int stateHash, std::function<void()> callback) {
    return PlayThenWait(animator, stateHash, std::move(callback));
}
