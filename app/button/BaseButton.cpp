/*
 * Turns the engine button's clicks into a repeating and a first-only stream, and copies the
 * button's rendered colour to its label and extra graphics. Awake finds the button and calls Init,
 * which builds both subscriptions on one throttled source. IsInput is tested at each click, so
 * SetInput works without rewiring.
 */
#include "app/button/BaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void BaseButton::Awake() {
    _btn = Engine::RefOf(GetComponent<Engine::Button>());
    Init();
}

void BaseButton::Init() {
    if (Initalized)
        return;
    Initalized = true;
    auto* button = _btn.Get();
    if (!button)
        return;
    // The throttle comes before the IsInput test, so a click refused by IsInput still starts the
    // interval.
    auto clicks = button->OnClickAsObservable().ThrottleFirst(InputInterval);
    clicks.Where([this](const Engine::Unit&) { return IsInput; })
        .Subscribe([this](const Engine::Unit&) { ExceClick(); })
        .AddTo(this);
    // A click refused by IsInput leaves _once set, so the first accepted click is the one
    // reported.
    clicks.Where([this](const Engine::Unit&) { return IsInput && _once; })
        .Subscribe([this](const Engine::Unit&) {
            _once = false;
            ExceOnce();
        })
        .AddTo(this);
    _followTint = _colorTintToChilde && button->TargetGraphic();
}

// The tint follows the button's rendered colour frame by frame, as its state changes.
void BaseButton::LateUpdate() {
    if (!_followTint)
        return;
    auto* button = _btn.Get();
    auto* target = button ? button->TargetGraphic() : nullptr;
    if (!target)
        return;
    auto color = target->RenderedColor();
    // The flag forces the first copy even when the rendered colour equals the initial value of
    // _lastColor.
    if (!_hasLastColor || color != _lastColor) {
        _hasLastColor = true;
        _lastColor = color;
        SetColor(color);
    }
}

void BaseButton::ExceClick() {
    if (IsPlaySE && !SEName.empty() && OnPlaySE())
        OnPlaySE()(SEName);
    _onClick.OnNext();
}

void BaseButton::ExceOnce() {
    _onOnce.OnNext();
}

void BaseButton::SetText(const std::string& text) {
    if (auto* label = Text())
        label->SetText(text);
}

void BaseButton::SetInput(bool isInput) {
    IsInput = isInput;
}

void BaseButton::SetEnabled(bool enabled) {
    if (auto* button = Btn())
        button->SetInteractable(enabled);
    SetInput(enabled);
}

void BaseButton::SetColor(const Engine::Color& color) {
    if (!_colorTintToChilde)
        return;
    if (auto* label = Text())
        label->SetColor(color);
    for (auto& graphic : _targetGraphics)
        if (auto* g = graphic.Get())
            g->SetColor(color);
}
