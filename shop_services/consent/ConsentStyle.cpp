/*
 * Builds the switch row shared by the consent popups from a track image that carries the toggle, a
 * knob image used as its check graphic, and a text label beside them.
 */
#include "shop_services/consent/ConsentStyle.h"

#include "app/popup/PopupFrame.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

Engine::Toggle* ConsentStyle::AddSwitch(Engine::Transform* panel, const std::string& name,
                                        const std::string& label, float y) {
    auto* track = Engine::UiFactory::CreateImage(name, panel, {110.0f, 60.0f}, SwitchOff, {-170.0f, y});
    auto* toggle = track->GetGameObject().AddComponent<Engine::Toggle>();
    auto* knob =
        Engine::UiFactory::CreateImage("Check", &track->GetTransform(), {100.0f, 50.0f}, PopupStyle::Yes);
    // The knob lets presses through, so they land on the track, which is the object that holds the
    // toggle.
    knob->RaycastTarget = false;
    toggle->SetCheckGraphic(knob);
    auto* text =
        Engine::UiFactory::CreateText(name + "Label", panel, label, 26.0f, {300.0f, 60.0f}, PopupStyle::Ink);
    text->SetAlignment(Engine::TextAnchor::MiddleLeft);
    text->GetRectTransform()->SetAnchoredPosition({60.0f, y});
    return toggle;
}
