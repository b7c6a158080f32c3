/*
 * Builds the common popup skeleton under a root object: a fading group, a backdrop, a panel with a
 * close button, and an animator. Its Show and Hide states carry the names BasePopup plays, and
 * sampler functions turn their normalised time into alpha and scale. The remaining helpers find a
 * button's label and add centred text to a panel.
 */
#include "app/popup/PopupFrame.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {

// What a state shows at normalised time t: the popup's alpha and the panel's scale.
void ShowPose(Engine::CanvasGroup* group, Engine::Transform* panel, float alpha, float scale) {
    if (group)
        group->Alpha = alpha;
    if (panel)
        panel->SetLocalScale(glm::vec3(scale, scale, 1.0f));
}

} // namespace

PopupFrame BuildPopupFrame(Engine::GameObject& root, const glm::vec2& panelSize) {
    auto* rect = root.GetComponent<Engine::RectTransform>();
    if (!rect)
        rect = root.AddComponent<Engine::RectTransform>();
    rect->StretchToParent();
    root.SetLayer(5);
    auto* group = root.AddComponent<Engine::CanvasGroup>();
    // Invisible until the Show state raises it. Idle is given no sampler here, so it has no pose
    // of its own.
    group->Alpha = 0.0f;

    auto* backdrop = Engine::UiFactory::CreateBlocker("Backdrop", &root.GetTransform());
    backdrop->SetColor(PopupStyle::Backdrop);
    backdrop->RaycastTarget = false;

    PopupFrame frame;
    auto* panel = Engine::UiFactory::CreateImage("Panel", &root.GetTransform(), panelSize, PopupStyle::Panel);
    frame.Panel = panel->GetRectTransform();

    // A 600 by 400 panel gives (256, 156), which is half its size less 44 on both axes. Measured
    // from the panel's centre, a 64-unit button centred there stays 12 units inside the edges.
    glm::vec2 corner = panelSize * 0.5f - glm::vec2(44.0f, 44.0f);
    frame.CloseBtn =
        Engine::UiFactory::CreateButton("CloseBtn", &panel->GetTransform(), "\xC3\x97", {64.0f, 64.0f},
                                        PopupStyle::Close, Engine::Colors::White, corner);

    frame.Anim = root.AddComponent<Engine::Animator>();
    frame.Anim->AddState("Idle", 0.0f);
    frame.Anim->AddState("Show", PopupStyle::ShowSeconds);
    frame.Anim->AddState("Hide", PopupStyle::HideSeconds);
    // The samplers hold weak references because the group or the panel may be destroyed before the
    // animator stops sampling; ShowPose skips whichever is missing.
    auto groupRef = Engine::RefOf(group);
    auto panelRef = Engine::RefOf(&panel->GetGameObject());
    auto pose = [groupRef, panelRef](float alpha, float scale) {
        auto* p = panelRef.Get();
        ShowPose(groupRef.Get(), p ? &p->GetTransform() : nullptr, alpha, scale);
    };
    frame.Anim->SetStateSampler("Show", [pose](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // Scale goes from 0.85 at t = 0 to 1 at t = 1. OutBack overshoots on the way, so the panel
        // grows slightly past full size before it settles.
        pose(t, 0.85f + 0.15f * Engine::EvaluateEase(Engine::Ease::OutBack, t));
    });
    frame.Anim->SetStateSampler("Hide", [pose](float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        // Halfway, at t = 0.5, alpha is 0.5 and scale 0.95; the end pose is alpha 0 and scale 0.9.
        pose(1.0f - t, 1.0f - 0.1f * t);
    });
    return frame;
}

// The button must not be null. The result is null when it has no child called "Text" or that child
// has no text component.
Engine::Text* LabelOf(Engine::Button* button) {
    auto* label = button->GetTransform().Find("Text");
    return label ? label->GetGameObject().GetComponent<Engine::Text>() : nullptr;
}

// The text starts empty for the caller to fill, and y moves it from its anchor while x stays at 0.
Engine::Text* AddPopupText(Engine::Transform* panel, const std::string& name, float fontSize,
                           const glm::vec2& size, float y) {
    auto* text = Engine::UiFactory::CreateText(name, panel, "", fontSize, size, PopupStyle::Ink);
    text->SetAlignment(Engine::TextAnchor::MiddleCenter);
    text->GetRectTransform()->SetAnchoredPosition({0.0f, y});
    return text;
}
