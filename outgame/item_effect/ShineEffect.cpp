/*
 * Animates a short flash on an image by tweening its scale and alpha together. Play and Emit
 * differ only in the final scale they pass to Flash, which restarts the tween, shows the object
 * and hides it at the end.
 */
#include "outgame/item_effect/ShineEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace ProjectName::Common {

void ShineEffect::MoveTo(const glm::vec3& worldPosition) {
    GetTransform().SetPosition(worldPosition);
}

void ShineEffect::Play() {
    Flash(MaxScale);
}

void ShineEffect::Emit(int count) {
    // With MaxScale 1.6, a count of 1 gives 1.6 * 0.75 = 1.2; from 6 upwards the factor stays at
    // 1.5, giving 2.4.
    Flash(MaxScale * std::clamp(0.6f + 0.15f * static_cast<float>(count), 0.6f, 1.5f));
}

void ShineEffect::Flash(float scale) {
    ++_playCount;
    // Ends the running flash first, or two tweens would write the same scale and alpha.
    _tween.Kill();
    GetGameObject().SetActive(true);
    auto self = Engine::RefOf(this);
    _tween = Engine::Tweens::Value(0.0f, 1.0f, Duration,
                                   [self, scale](float t) {
                                       auto* shine = self.Get();
                                       if (!shine)
                                           return;
                                       float s = 0.3f + (scale - 0.3f) * t;
                                       shine->GetTransform().SetLocalScale(glm::vec3(s, s, 1.0f));
                                       if (auto* img = shine->GetGameObject().GetComponent<Engine::Image>()) {
                                           auto c = img->GetColor();
                                           c.a = 1.0f - t;
                                           img->SetColor(c);
                                       }
                                   })
                 .SetLink(this)
                 .OnComplete([self] {
                     if (auto* shine = self.Get())
                         shine->GetGameObject().SetActive(false);
                 });
}

} // namespace ProjectName::Common
