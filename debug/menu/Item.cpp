/*
 * Connects the widgets of a debug row to the callbacks a page supplies. Init sets the title and
 * subscribes the buttons, with each button subscription tied to the row by AddTo. Widgets are
 * reached through weak references that are checked before use, so a missing one just leaves its
 * part without effect. Init should run once per row, since another call adds subscriptions to the
 * earlier ones.
 */
#include "debug/menu/Item.h"

#include "app/button/ObservableExtension.h"
#include "debug/menu/CheckedInt.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace DebugMenu {

namespace {
const Engine::Color ErrorColor{1.0f, 0.4f, 0.4f, 1.0f};
}

void Item::Bind(std::function<void()> onPress) {
    if (auto* btn = _btn.Get())
        ObservableExtension::SubscribeAsBtn(*btn, std::move(onPress)).AddTo(this);
}

// With an empty action nothing is subscribed and the row serves as a plain label, as the countdown
// rows of Inventory do.
void Item::Init(const std::string& title, std::function<void()> action) {
    SetTitle(title);
    if (action)
        Bind(std::move(action));
}

void Item::SetTitle(const std::string& text, const Engine::Color& color) {
    if (auto* label = _title.Get()) {
        label->SetText(text);
        label->SetColor(color);
    }
}

std::string Item::Title() const {
    auto* label = _title.Get();
    return label ? label->GetText() : std::string();
}

void ToggleItem::Init(const std::string& title, std::function<void(bool)> action, bool isOn,
                      Engine::ToggleGroup* group) {
    SetTitle(title);
    auto* toggle = _toggle.Get();
    if (!toggle)
        return;
    // The starting state is set silently, and the listener is added last, so building the row does
    // not call the action.
    toggle->SetIsOnWithoutNotify(isOn);
    if (group)
        toggle->SetGroup(group);
    Bind([this] {
        if (auto* t = _toggle.Get())
            t->SetIsOn(!t->IsOn());
    });
    if (action)
        // The toggle is part of this row and goes with it, so the listener never outlives the row.
        toggle->OnValueChanged.AddListener([action = std::move(action)](bool on) { action(on); });
}

void InputFieldItem::Init(const std::string& title, std::function<void(int)> action) {
    // Kept apart from the shown title so that reasons do not pile up: after two bad inputs the
    // title still holds only one.
    _baseTitle = title;
    SetTitle(title);
    Bind([this, action = std::move(action)] {
        auto* input = _input.Get();
        if (!input || input->GetText().empty())
            return;
        std::string error;
        auto value = ParseAmount(input->GetText(), error);
        if (!value) {
            SetTitle(_baseTitle + " (" + error + ")", ErrorColor);
            return;
        }
        SetTitle(_baseTitle);
        if (action)
            action(*value);
    });
}

void InputTextFieldItem::Init(const std::string& title, std::function<void(const std::string&)> action) {
    SetTitle(title);
    Bind([this, action = std::move(action)] {
        auto* input = _input.Get();
        if (input && !input->GetText().empty() && action)
            action(input->GetText());
    });
}

// The action is copied into both lambdas, not moved, because each button needs its own.
void ChangeValueItem::Init(const std::string& title, std::function<void(bool)> action) {
    SetTitle(title);
    if (!action)
        return;
    if (auto* plus = _plus.Get())
        ObservableExtension::SubscribeAsBtn(*plus, [action] { action(true); }).AddTo(this);
    if (auto* minus = _minus.Get())
        ObservableExtension::SubscribeAsBtn(*minus, [action] { action(false); }).AddTo(this);
}

} // namespace DebugMenu
