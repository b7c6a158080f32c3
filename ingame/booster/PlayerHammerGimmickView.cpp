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
    auto* hammer = _hammerObject.Get();
    if (hammer) {
        auto& t = hammer->GetTransform();
        const glm::vec3 e = Positive(t.LocalEulerAngles());
        auto lift = Engine::Tweens::LocalRotate(t, {10.0f, e.y, e.z}, 0.4f)
                        .SetEase(Engine::Ease::OutSine)
                        .SetLink(&GetGameObject());
        co_await lift.WaitAsync(token);
        co_await Engine::Async::Delay(0.2, token);
        if (auto* h = _hammerObject.Get()) {
            auto strike = Engine::Tweens::LocalRotate(h->GetTransform(), {-65.0f, e.y, e.z}, 0.2f)
                              .SetEase(Engine::Ease::InQuad)
                              .SetLink(&GetGameObject());
            co_await strike.WaitAsync(token);
        }
    }
    StageSound::I().Play(_crashSoundIndex);
    if (auto* vibrate = KelVibrateManager::I())
        vibrate->PlayVibrate(VibrateType::Heavy);
    GetGameObject().SetActive(false);
}

} // namespace ProjectName::InGame
