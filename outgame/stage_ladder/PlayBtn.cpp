/*
 * Exposes the button's clicks as an observable and runs an endless linear sweep of the shine,
 * which is looked up anew on each tween step.
 */
#include "outgame/stage_ladder/PlayBtn.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Kel::StageProgress {

Engine::Rx::Observable<Engine::Unit> PlayBtn::OnClick() const {
    auto* b = _btn.Get();
    return b ? b->OnClickAsObservable() : Engine::Rx::Observable<Engine::Unit>();
}

void PlayBtn::PlayShinyEffect() {
    auto* shine = _shinyEffect.Get();
    if (!shine)
        return;
    auto ref = Engine::RefOf(shine);
    const float travel = _shinyTravel;
    // A second call replaces the running sweep; otherwise two tweens would move the same shine.
    _shine.Kill();
    _shine = Engine::Tweens::To<float>([] { return 0.0f; },
                                       [ref, travel](float t) {
                                           // t runs from 0 to 1, so a travel of 300 moves the
                                           // shine from -150 to 150.
                                           if (auto* r = ref.Get())
                                               r->SetAnchoredPosition({(t - 0.5f) * travel, 0.0f});
                                       },
                                       1.0f, _shinyEffectDur)
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(-1, Engine::LoopType::Restart)
                 .SetLink(&GetGameObject());
}

} // namespace Kel::StageProgress
