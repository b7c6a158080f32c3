/*
 * Shows the rewards large for a moment, then fades them. PlayShowAnim does its setup when called,
 * making the thumbnails and activating the object, but becomes visible only when its sequence
 * runs, so it can be placed late in a longer one. That relies on Init having set the alpha to 0.
 * The object is still active at the end; the caller switches it off.
 */
#include "outgame/daily_mission_panel/RewardReciveAnimView.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "outgame/item/ItemData.h"
#include "outgame/item_view/ItemThumbView.h"

namespace Kel::DailyMission {

void RewardReciveAnimView::Init() {
    if (auto* cg = _cg.Get())
        cg->Alpha = 0.0f;
    SetActive(false);
}

void RewardReciveAnimView::SetActive(bool active) {
    GetGameObject().SetActive(active);
}

Engine::Sequence RewardReciveAnimView::PlayShowAnim(const std::vector<ItemData>& rewards) {
    if (auto* root = _thumbRoot.Get()) {
        // Side by side, centred, each at the display's scale.
        const float step = 130.0f * _thumbScale;
        // At scale 1.5 the step is 195, so three rewards land at -195, 0 and 195, and a single one
        // at 0. The size becomes a float before the subtraction, so an empty list cannot wrap
        // around.
        float x = -step * (static_cast<float>(rewards.size()) - 1.0f) / 2.0f;
        auto& resources = Engine::Runtime::Current().GetResources();
        for (const auto& reward : rewards) {
            auto* copy = resources.Instantiate(THUMB_TEMPLATE_PATH, &root->GetTransform());
            if (!copy)
                break; // logged by the resources
            if (auto* thumb = copy->GetComponentInChildren<ItemThumbView>(true))
                thumb->Init(&reward);
            copy->GetTransform().SetLocalScale(glm::vec3(_thumbScale, _thumbScale, 1.0f));
            if (auto* rect = copy->GetComponent<Engine::RectTransform>())
                rect->SetAnchoredPosition({x, 0.0f});
            x += step;
        }
    }
    SetActive(true);
    auto seq = Engine::Tweens::MakeSequence();
    seq.SetLink(&GetGameObject());
    auto self = Engine::RefOf(this);
    seq.AppendCallback([self] {
        auto* v = self.Get();
        // Does nothing if the display was hidden between building the sequence and reaching this
        // step.
        if (!v || !v->GetGameObject().ActiveSelf())
            return;
        if (auto* cg = v->_cg.Get())
            cg->Alpha = 1.0f;
        if (auto* anim = v->_anim.Get())
            anim->Play("Show");
    });
    seq.AppendInterval(2.0f);
    if (auto* cg = _cg.Get())
        seq.Append(Engine::Tweens::Fade(*cg, 0.0f, 0.4f).SetEase(Engine::Ease::InQuad));
    return seq;
}

} // namespace Kel::DailyMission
