/*
 * Shows the hard level banner for the length of one animation, then hides it and passes control on
 * through a callback.
 */
#include "game/stage/StartEffectView.h"

#include "app/anim/AnimatorExt.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace Kel::StartEffect {

void StartEffectView::Init() {
    GetGameObject().SetActive(false);
}

void StartEffectView::PlayHardEffect(std::function<void()> onComplete) {
    GetGameObject().SetActive(true);
    auto* anim = _hardLevelAnim.Get();
    auto self = Engine::RefOf(this);
    auto finish = [self, onComplete = std::move(onComplete)] {
        // If the view is gone by now, onComplete is not called.
        auto* me = self.Get();
        if (!me)
            return;
        me->GetGameObject().SetActive(false);
        if (onComplete)
            onComplete();
    };
    // Without an animator the sequence still moves on at once.
    if (!anim) {
        finish();
        return;
    }
    AnimatorExt::Play(anim, "Show", std::move(finish));
}

} // namespace Kel::StartEffect
