#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"

namespace Engine {
class Button;
class InputField;
class Text;
class Toggle;
class ToggleGroup;
} // namespace Engine

namespace DebugMenu {

// A button row of a debug list. Presses within the chattering guard of the last accepted one are dropped.
class Item : public Engine::Component {
public:
    std::int32_t ItemId = 0;
    Engine::WeakRef<Engine::Text> _title;
    Engine::WeakRef<Engine::Button> _btn;

    virtual void Init(const std::string& title, std::function<void()> action);
    void SetTitle(const std::string& text, const Engine::Color& color = Engine::Colors::White);
    std::string Title() const;

protected:
    void Bind(std::function<void()> onPress);
};

// A toggle row: the row's button flips the toggle; every change after Init calls the action.
class ToggleItem : public Item {
public:
    Engine::WeakRef<Engine::Toggle> _toggle;
    void Init(const std::string& title, std::function<void(bool)> action, bool isOn,
              Engine::ToggleGroup* group);
};

// A number row: the button parses the field (checked: digits only, within int) and calls the action; a
// refused text shows its reason in the row's title until the next press.
class InputFieldItem : public Item {
public:
    Engine::WeakRef<Engine::InputField> _input;
    void Init(const std::string& title, std::function<void(int)> action);

private:
    std::string _baseTitle;
};

// A text row: the button calls the action with the field's text when it is not empty.
class InputTextFieldItem : public Item {
public:
    Engine::WeakRef<Engine::InputField> _input;
    void Init(const std::string& title, std::function<void(const std::string&)> action);
};

// A plus/minus row: plus calls the action with true, minus with false.
class ChangeValueItem : public Item {
public:
    Engine::WeakRef<Engine::Button> _plus;
    Engine::WeakRef<Engine::Button> _minus;
    void Init(const std::string& title, std::function<void(bool)> action);
};

} // namespace DebugMenu
