/*
 * Plays a hammer strike over a parent object and builds the hammer from plain boxes. Create makes
 * a hidden root with a pivot under it; WaitHitAnimation shows the root, turns the pivot through
 * two tweens, then plays the sound and vibration and hides the root again. The two meet in
 * _hammerObject: while it is empty, a strike ends at once and shows nothing.
 */
#include "ingame/piece/PlayerGimmickView.h"

#include <cmath>

#include "app/vibration/KelVibrateManager.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/render/Primitives.h"
#include "engine/tween/TransformTweens.h"
#include "ingame/sound/StageSound.h"

namespace ProjectName::InGame {

namespace {
// Euler angles in 0..360, as the strike reads them.
glm::vec3 PositiveEuler(const glm::vec3& degrees) {
    // The inner fmod keeps the sign of its input, so 360 is added and the remainder taken again:
    // -30 gives 330, and 360 gives 0.
    glm::vec3 out;
    for (int i = 0; i < 3; ++i)
        out[i] = std::fmod(std::fmod(degrees[i], 360.0f) + 360.0f, 360.0f);
    return out;
}
} // namespace

Engine::Task<void> PlayerHammerGimmickView::WaitHitAnimation(Engine::CancellationToken token) {
    auto* hammer = _hammerObject.Get();
    if (!hammer)
        co_return;
    GetGameObject().SetActive(true);
    const glm::vec3 start = PositiveEuler(hammer->GetTransform().LocalEulerAngles());
    const glm::vec3 raised{10.0f, start.y, start.z};
    const glm::vec3 struck{-65.0f, start.y, start.z};
    // Taken before the first wait, since the component may be destroyed while the coroutine is
    // suspended; it is checked before the landing steps.
    auto self = Engine::RefOf(this);
    try {
        auto back = Engine::Tweens::LocalRotate(hammer->GetTransform(), raised, 0.4f)
                        .SetEase(Engine::Ease::OutSine)
                        .SetLink(hammer);
        co_await back.WaitAsync(token);
        co_await Engine::Async::Delay(0.2, token);
        if (!_hammerObject.Get())
            co_return;
        auto down = Engine::Tweens::LocalRotate(_hammerObject->GetTransform(), struck, 0.2f)
                        .SetEase(Engine::Ease::InQuad)
                        .SetLink(_hammerObject.Get());
        co_await down.WaitAsync(token);
    } catch (const Engine::OperationCanceledException&) {
        // Cancelling skips the landing: no sound, no vibration, and the object stays active.
        co_return;
    }
    if (!self.Get())
        co_return;
    StageSound::I().Play(_crashSoundIndex);
    if (auto* vibrate = KelVibrateManager::I())
        vibrate->PlayVibrate(VibrateType::Heavy);
    GetGameObject().SetActive(false);
}

PlayerHammerGimmickView* PlayerHammerGimmickView::Create(Engine::Transform& parent) {
    auto* root = Engine::GameObject::Create("HammerGimmick", &parent);
    auto* view = root->AddComponent<PlayerHammerGimmickView>();
    // The pivot sits behind the ball; the head hangs over it once the hammer comes down.
    auto* pivot = Engine::GameObject::Create("Hammer", &root->GetTransform());
    pivot->GetTransform().SetLocalPosition({0.0f, 0.3f, -0.9f});
    auto* handle = Engine::Primitives::Create(Engine::PrimitiveType::Box, "Handle", &pivot->GetTransform(),
                                              {0.62f, 0.42f, 0.22f, 1.0f});
    handle->GetTransform().SetLocalScale({0.1f, 0.1f, 0.8f});
    handle->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.4f});
    auto* head = Engine::Primitives::Create(Engine::PrimitiveType::Box, "Head", &pivot->GetTransform(),
                                            {0.55f, 0.58f, 0.64f, 1.0f});
    head->GetTransform().SetLocalScale({0.45f, 0.26f, 0.26f});
    head->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.85f});
    // The strike turns the pivot, not the head, so handle and head swing together about a point
    // behind the ball. The head's centre starts at z = -0.9 + 0.85 = -0.05, almost over the
    // parent.
    view->_hammerObject = Engine::RefOf(pivot);
    root->SetActive(false);
    return view;
}

} // namespace ProjectName::InGame
