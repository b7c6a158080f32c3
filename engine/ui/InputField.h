#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/WeakRef.h"
#include "engine/ui/Selectable.h"

namespace Engine {

class Graphic;
class Text;

// A one-line text box: a click gives it the focus, typed text goes in (filtered by ContentType, at most
// CharacterLimit characters when that is above 0), Backspace takes the last character, Return or a press
// elsewhere ends the edit. The text shows in TextComponent; Placeholder shows while the text is empty.
class InputField : public Selectable, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };
    ContentType Content = ContentType::Standard;
    int CharacterLimit = 0;

    Event<std::string> OnValueChanged;
    Event<std::string> OnEndEdit;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* graphic);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerClick(PointerEventData& data) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    std::string Filter(const std::string& current, const std::string& typed) const;
    void Show();

    std::string _text;
    WeakRef<Text> _textComponent;
    WeakRef<Graphic> _placeholder;
    bool _focused = false;
};

} // namespace Engine
