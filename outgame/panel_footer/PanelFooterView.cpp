/*
 * Builds one button per panel type and slides the whole bar in and out. A tap on a button is
 * passed on as a tab change carrying its type; the buttons' on state is set separately through
 * SetIsOn. Init leaves the bar hidden, so a later SetVisible call has to bring it in.
 */
#include "outgame/panel_footer/PanelFooterView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "outgame/panel_footer/PanelFooterBtnView.h"

namespace ProjectName::Home {

void PanelFooterView::Init(bool enable, const std::vector<PanelType>& types, PanelType current) {
    if (!enable || types.empty() || !_btnTemplate) {
        SetVisible(false, false);
        return;
    }
    // Without a button root the buttons go directly under this object.
    auto* parent = _btnRoot.Get() ? &_btnRoot.Get()->GetTransform() : &GetTransform();
    auto self = Engine::RefOf(this);
    for (PanelType type : types) {
        auto* btn = _btnTemplate(parent);
        if (!btn)
            continue;
        btn->Init(type, _toggleGroup.Get(), type == current);
        btn->OnSelect()
            .Subscribe([self, type](Engine::Unit) {
                if (auto* f = self.Get())
                    f->ChangeTab(type);
            })
            .AddTo(this);
        // The map keeps one button per type, so if a type is listed twice the later button is the
        // one found afterwards.
        _btns[type] = Engine::RefOf(btn);
    }
    if (auto* block = _inputBlock.Get()) {
        // Moved behind its siblings in order, the block lies over any buttons that share its
        // parent; it starts switched off.
        block->GetTransform().SetAsLastSibling();
        block->SetEnabled(false);
    }
    SetVisible(false, false);
}

void PanelFooterView::SetIsOn(PanelType type) {
    for (auto& [t, ref] : _btns)
        if (auto* b = ref.Get())
            b->SetIsOn(t == type);
}

PanelFooterBtnView* PanelFooterView::Button(PanelType type) const {
    auto it = _btns.find(type);
    return it == _btns.end() ? nullptr : it->second.Get();
}

void PanelFooterView::SetVisible(bool visible, bool tween) {
    auto* root = _root.Get();
    if (!root)
        return;
    const glm::vec2 target = visible ? _showPos : _hidePos;
    // A slide still running would keep moving the root away from the new target, even after an
    // instant placement.
    _tween.Kill();
    if (!tween) {
        root->SetAnchoredPosition(target);
        root->GetGameObject().SetActive(visible);
        return;
    }
    // The root must be active before it slides in, or nothing would be seen moving. When sliding
    // out it stays active until the tween completes.
    if (visible)
        root->GetGameObject().SetActive(true);
    auto rootRef = Engine::RefOf(root);
    _tween = Engine::Tweens::To<glm::vec2>(
                 [rootRef] { return rootRef.Get() ? rootRef.Get()->AnchoredPosition() : glm::vec2(0.0f); },
                 [rootRef](glm::vec2 p) {
                     if (auto* r = rootRef.Get())
                         r->SetAnchoredPosition(p);
                 },
                 target, SlideSeconds)
                 .SetEase(Engine::Ease::OutCubic)
                 .SetLink(&GetGameObject())
                 .OnComplete([rootRef, visible] {
                     // `visible` is the value from the call that started this slide, so only a
                     // slide out switches the root off.
                     if (auto* r = rootRef.Get(); r && !visible)
                         r->GetGameObject().SetActive(false);
                 });
}

} // namespace ProjectName::Home
