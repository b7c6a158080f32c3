/*
 * Shows the reward box as one of two images, open or closed, and swaps them in the middle of a
 * scale pulse.
 */
#include "outgame/daily_mission_panel/RewardIconView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Kel::DailyMission {

void RewardIconView::Init(bool isOpen) {
    if (auto* i = _openView.Get())
        i->GetGameObject().SetActive(isOpen);
    if (auto* i = _closeView.Get())
        i->GetGameObject().SetActive(!isOpen);
}

Engine::Sequence RewardIconView::PlayOpenAnim() {
    auto seq = Engine::Tweens::MakeSequence();
    seq.SetLink(&GetGameObject());
    auto& box = GetTransform();
    auto self = Engine::RefOf(this);
    seq.Append(Engine::Tweens::Scale(box, 1.37f, 0.4f).SetEase(Engine::Ease::OutSine));
    // The swap falls at the largest size, 1.37, where it is least noticeable. The view may be gone
    // by then, hence the weak reference.
    seq.AppendCallback([self] {
        if (auto* v = self.Get())
            v->Init(true);
    });
    seq.Append(Engine::Tweens::Scale(box, 1.0f, 0.4f).SetEase(Engine::Ease::InSine));
    return seq;
}

} // namespace Kel::DailyMission
