/*
 * Plays animator states and runs a callback once the layer's state has ended, using routines
 * started on this component. The Play overloads settle the layer and go through PlayOn, which
 * starts the state at time 0 and hands the callback to WaitAndCall. Awake uses the same routine
 * for the state already running.
 */
#include "app/anim/BaseAnimator.h"

#include "app/anim/WaitForAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void BaseAnimator::SetAnimator(Engine::Animator* animator) {
    _animator = Engine::RefOf(animator);
}

void BaseAnimator::Awake() {
    auto* animator = GetComponent<Engine::Animator>();
    if (!animator)
        return;
    SetAnimator(animator);
    // The handler is looked up when the wait ends, so one set after Awake is still called.
    StartRoutine(WaitAndCall(0, [this] {
        if (_afterEvent)
            _afterEvent();
    }));
}

Engine::Routine BaseAnimator::WaitAndCall(int layer, std::function<void()> callback) {
    // WaitForAnimation records the current state when built; the frame in between gives a Play
    // just issued time to become current.
    co_await Engine::NextFrame();
    WaitForAnimation wait(Animator(), layer);
    // A lost animator or a state change also ends this wait, so the callback is not proof of a
    // full run.
    co_await wait;
    if (callback)
        callback();
}

void BaseAnimator::PlayOn(const std::string& stateName, int layer, std::function<void()> callback) {
    auto* animator = Animator();
    if (!animator) {
        Engine::Log::Warning("BaseAnimator on " + GetGameObject().Path() + ": no animator");
        return;
    }
    animator->Play(stateName, layer, 0.0f);
    StartRoutine(WaitAndCall(layer, std::move(callback)));
}

void BaseAnimator::Play(const std::string& stateName, std::function<void()> callback) {
    PlayOn(stateName, 0, std::move(callback));
}

void BaseAnimator::Play(const std::string& stateName, const std::string& layerName,
                        std::function<void()> callback) {
    auto* animator = Animator();
    // A missing animator passes -1 on to PlayOn, which logs it and returns before using the layer.
    const int layer = animator ? animator->GetLayerIndex(layerName) : -1;
    if (animator && layer < 0) {
        Engine::Log::Warning("BaseAnimator on " + GetGameObject().Path() + ": no layer " + layerName);
        return;
    }
    PlayOn(stateName, layer, std::move(callback));
}

void BaseAnimator::SkipAnimation(const std::string& stateName) {
    if (auto* animator = Animator())
        animator->Play(stateName, 0, 1.0f);
}

void BaseAnimator::ResetAnimation(int /*startFrame*/) {
    if (auto* animator = Animator())
        animator->Play(GetCurrentNameHash(), 0, 0.5f);
}

int BaseAnimator::GetCurrentNameHash() const {
    auto* animator = Animator();
    return animator ? animator->GetCurrentAnimatorStateInfo(0).FullPathHash : 0;
}

void BaseAnimator::StateNameValidate(const std::string& /*stateName*/) {}
