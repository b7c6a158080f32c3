/*
 * Runs a popup from wiring to destruction. Show and Hide both go through Play, which keeps
 * IsPlaying true until the animation ends. Hide's end action destroys the object, and OnDestroy
 * then fires the subject that WaitUntilHide completes on.
 */
#include "app/popup/BasePopup.h"

#include <memory>

#include "app/anim/AnimatorExt.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Disposable.h"
#include "engine/ui/Button.h"

void BasePopup::Awake() {
    if (!_anim.Get())
        _anim = Engine::RefOf(GetComponent<Engine::Animator>());
}

void BasePopup::OnDestroy() {
    _onHide.OnNext();
}

void BasePopup::Init() {
    Bind();
    SetEvent();
}

void BasePopup::SetEvent() {
    auto* button = _closeBtn.Get();
    if (!button)
        return;
    // The plain click path: no press guard, sound or vibration for close buttons.
    button->OnClickAsObservable()
        .Subscribe([this](Engine::Unit) {
            if (IsPlaying)
                return;
            // Fired before Hide, so listeners hear of the close while the popup still exists.
            _onClose.OnNext();
            Hide();
        })
        .AddTo(this);
}

void BasePopup::Show() {
    Play(SHOW_ANIM_NAME, [this] { _onShow.OnNext(); });
}

void BasePopup::Hide() {
    Play(HIDE_ANIM_NAME, [this] { Engine::GameObject::Destroy(&GetGameObject()); });
}

void BasePopup::Play(std::string_view stateName, std::function<void()> onEnd) {
    IsPlaying = true;
    // The end callback may run after the popup is gone. It therefore checks a weak reference
    // before it runs onEnd, which captures a raw `this`.
    auto self = Engine::RefOf(this);
    auto finish = [self, onEnd = std::move(onEnd)] {
        auto* popup = self.Get();
        if (!popup || popup->IsDestroying())
            return;
        // Cleared before the action: if an OnShow listener calls Hide, the flag that Hide sets is
        // not wiped afterwards.
        popup->IsPlaying = false;
        if (onEnd)
            onEnd();
    };
    auto* anim = _anim.Get();
    if (!anim) {
        // A template without an animator would otherwise never finish showing or hiding.
        finish();
        return;
    }
    AnimatorExt::Play(anim, stateName, std::move(finish));
}

Engine::Task<Engine::Unit> BasePopup::WaitUntilHide() {
    // Shared with the subscription, which needs it after this function has returned.
    auto done = std::make_shared<Engine::TaskCompletionSource<Engine::Unit>>();
    _onHide.First().Subscribe([done](Engine::Unit) { done->TrySetResult(Engine::Unit{}); }).AddTo(this);
    return done->GetTask();
}
