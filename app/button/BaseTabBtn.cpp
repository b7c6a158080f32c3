/*
 * Connects a toggle to a tab: the toggle's value changes reach ChangeValue, which switches the off
 * image and emits the selection. SetIsOn writes to the toggle and leaves the rest to its
 * notification.
 */
#include "app/button/BaseTabBtn.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void BaseTabBtn::Init(bool isOn) {
    if (Initalized)
        return;
    Initalized = true;
    _toggle = Engine::RefOf(GetComponent<Engine::Toggle>());
    auto* toggle = _toggle.Get();
    if (!toggle)
        return;
    // The listener is held by the toggle, so it keeps only a weak reference and does nothing once
    // this tab is gone.
    Engine::WeakRef<BaseTabBtn> self = Engine::RefOf(this);
    _listener = toggle->OnValueChanged.AddListener([self](bool on) {
        if (auto* me = self.Get())
            me->ChangeValue(on);
    });
    // Set after the listener is added, so a change notified by this call reaches ChangeValue.
    toggle->SetIsOn(isOn);
}

void BaseTabBtn::Init(bool isOn, const std::string& text) {
    Init(isOn);
    SetText(text);
}

void BaseTabBtn::ChangeValue(bool isOn) {
    if (auto* off = _offImg.Get())
        off->SetEnabled(!isOn);
    if (isOn)
        _onSelect.OnNext();
}

void BaseTabBtn::SetIsOn(bool isOn) {
    if (auto* toggle = _toggle.Get())
        toggle->SetIsOn(isOn);
}

void BaseTabBtn::SetInteractable(bool interactable) {
    if (auto* toggle = _toggle.Get())
        toggle->SetInteractable(interactable);
}

void BaseTabBtn::SetText(const std::string& text) {
    if (auto* label = _text.Get())
        label->SetText(text);
}

void BaseTabBtn::OnDestroy() {
    if (auto* toggle = _toggle.Get())
        toggle->OnValueChanged.RemoveListener(_listener);
}
