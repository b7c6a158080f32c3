#include "ingame/booster/PlayerHammerGimmickView.h"

#include <cmath>

#include "app/vibration/KelVibrateManager.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "ingame/sound/StageSound.h"

namespace ProjectName::InGame {

namespace {
// Euler angles as positive degrees, as the swing's targets are given.
glm::vec3 Positive(glm::vec3 e) {
    for (int i = 0; i < 3; ++i)
        e[i] = std::fmod(std::fmod(e[i], 360.0f) + 360.0f, 360.0f);
    return e;
}
} // namespace

Engine::Task<void> PlayerHammerGimmickView::WaitHitAnimation(Engine::CancellationToken token) {
    // A swing killed with this view (its tween is linked to it) ends the wait without a cancel: every step
    // after a wait checks the view is still there.
    auto self = Engine::RefOf(this);
    if (auto* hammer = _hammerObject.Get()) {
        const glm::vec3 e = Positive(hammer->GetTransform().LocalEulerAngles());
        auto lift = Engine::Tweens::LocalRotate(hammer->GetTransform(), {10.0f, e.y, e.z}, 0.4f)
                        .SetEase(Engine::Ease::OutSine)
                        .SetLink(&GetGameObject());
        co_await lift.WaitAsync(token);
        co_await Engine::Async::Delay(0.2, token);
        auto* view = self.Get();
        auto* h = view ? view->_hammerObject.Get() : nullptr;
        if (!h)
            co_return;
        auto strike = Engine::Tweens::LocalRotate(h->GetTransform(), {-65.0f, e.y, e.z}, 0.2f)
                          .SetEase(Engine::Ease::InQuad)
                          .SetLink(&view->GetGameObject());
        co_await strike.WaitAsync(token);
    }
    auto* view = self.Get();
    if (!view)
        co_return;
    StageSound::I().Play(view->_crashSoundIndex);
    if (auto* vibrate = KelVibrateManager::I())
        vibrate->PlayVibrate(VibrateType::Heavy);
    view->GetGameObject().SetActive(false);
}

} // namespace ProjectName::InGame
