/*
 * Drives the look of one footer tab on top of the base tab button. Init picks the icon by panel
 * type and works out its two resting positions; each later change of value recolours the
 * background and tweens the icon between them. Locking swaps the icon for a lock.
 */
#include "outgame/panel_footer/PanelFooterBtnView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "outgame/sprite/SvgSpriteLibrary.h"

namespace ProjectName::Home {

void PanelFooterBtnView::Init(PanelType type, Engine::ToggleGroup* group, bool isOn) {
    _type = type;
    if (auto* icon = _icon.Get()) {
        SvgSpriteLibrary::SetSprite(icon, std::string("Sprites/PanelFooter/icon_") + PanelTypeName(type));
        // The icon must be standing at its off position here, because both tween targets are taken
        // from it: (0, 5) gives an on position of (0, 25).
        _iconOffPos = icon->GetRectTransform()->AnchoredPosition();
        _iconOnPos = _iconOffPos + ICON_ON_POS_DIFF;
    }
    if (auto* toggle = GetGameObject().GetComponent<Engine::Toggle>())
        toggle->SetGroup(group);
    BaseTabBtn::Init(isOn);
    SetNotiActive(false);
}

void PanelFooterBtnView::ChangeValue(bool isOn) {
    if (auto* bg = _bg.Get())
        bg->SetColor(isOn ? _onColor : _offColor);
    if (auto* icon = _icon.Get()) {
        auto* rt = icon->GetRectTransform();
        // A quick second change would otherwise leave two sequences pulling the icon to different
        // places. The targets are fixed positions, so a tween cut short halfway still ends where
        // it should.
        _seq.Kill();
        auto rtRef = Engine::RefOf(rt);
        const glm::vec2 to = isOn ? _iconOnPos : _iconOffPos;
        auto move = Engine::Tweens::To<glm::vec2>(
            [rtRef] { return rtRef.Get() ? rtRef.Get()->AnchoredPosition() : glm::vec2(0.0f); },
            [rtRef](glm::vec2 p) {
                if (auto* r = rtRef.Get())
                    r->SetAnchoredPosition(p);
            },
            to, ICON_TWEEN_DUR);
        _seq = Engine::Tweens::MakeSequence();
        // Scale and move run side by side, so the whole change takes 0.2 seconds.
        _seq.Append(Engine::Tweens::Scale(rt->GetTransform(), isOn ? ICON_ON_SCALE : 1.0f, ICON_TWEEN_DUR))
            .Join(move)
            .SetLink(&GetGameObject());
        _seq.Play();
    }
    BaseTabBtn::ChangeValue(isOn);
}

void PanelFooterBtnView::SetInteractable(bool interactable) {
    if (auto* icon = _icon.Get())
        icon->SetEnabled(interactable);
    if (auto* lock = _lockIcon.Get())
        lock->SetEnabled(!interactable);
    BaseTabBtn::SetInteractable(interactable);
}

void PanelFooterBtnView::SetNotiActive(bool active) {
    if (auto* noti = _noti.Get())
        noti->SetActive(active);
}

} // namespace ProjectName::Home
