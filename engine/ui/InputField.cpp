/*
 * Edits a line of UTF-8 text while the field has the focus, and mirrors it into a text component
 * and a placeholder. Typed and assigned text both go through Filter, then Show updates the display
 * before listeners hear of the change. Focus is tied to the EventSystem's selection: Update ends
 * the edit once another object is selected.
 */
#include "engine/ui/InputField.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

namespace Engine {

namespace {
// Counts the bytes that start a character; UTF-8 continuation bytes look like 10xxxxxx, so a
// two-byte "é" counts once.
size_t CountCodepoints(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}
void PopCodepoint(std::string& s) {
    // Drops bytes from the end up to and including the character's first byte; an empty string
    // stays empty.
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80)
            break;
    }
}
} // namespace

void InputField::SetTextComponent(Text* text) {
    _textComponent = RefOf(text);
    Show();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    _placeholder = RefOf(graphic);
    Show();
}

void InputField::Show() {
    if (auto* t = _textComponent.Get())
        t->SetText(_text);
    if (auto* p = _placeholder.Get())
        p->SetEnabled(_text.empty());
}

void InputField::Set(std::string text, bool notify) {
    // Filtering from an empty start holds assigned text to the same rules as typed text.
    std::string filtered = Filter("", text);
    if (filtered == _text)
        return;
    _text = std::move(filtered);
    Show();
    if (notify)
        OnValueChanged.Invoke(_text);
}

std::string InputField::Filter(const std::string& current, const std::string& typed) const {
    // The current text is kept as it is; only the typed bytes are tested. With IntegerNumber,
    // "1-2a" typed into an empty field leaves "12", because a minus is accepted only in first
    // place.
    std::string out = current;
    size_t count = CountCodepoints(out);
    for (size_t i = 0; i < typed.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(typed[i]);
        if (c < 0x20 && c != '\t')
            continue;
        if (Content != ContentType::Standard) {
            bool digit = c >= '0' && c <= '9';
            bool minus = c == '-' && out.empty();
            bool point =
                Content == ContentType::DecimalNumber && c == '.' && out.find('.') == std::string::npos;
            if (!digit && !minus && !point)
                continue;
        }
        bool starts = (c & 0xC0) != 0x80;
        // The limit is tested on first bytes only, so a refused character's continuation bytes
        // must be skipped too, or they would be appended without their start.
        if (starts && CharacterLimit > 0 && count >= static_cast<size_t>(CharacterLimit)) {
            // Skip the whole character.
            while (i + 1 < typed.size() && (static_cast<unsigned char>(typed[i + 1]) & 0xC0) == 0x80)
                ++i;
            continue;
        }
        count += starts;
        out.push_back(static_cast<char>(c));
    }
    return out;
}

void InputField::ActivateInputField() {
    if (!IsInteractable())
        return;
    _focused = true;
    Runtime::Current().GetSystem<EventSystem>().SetSelected(&GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!_focused)
        return;
    // Lowered before the event, so a listener that deactivates the field again does not raise
    // OnEndEdit twice.
    _focused = false;
    OnEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::Update() {
    if (!_focused)
        return;
    auto& runtime = Runtime::Current();
    // Checked before the input is read, so text typed in the frame where the selection moved away
    // is not added.
    if (runtime.GetSystem<EventSystem>().CurrentSelected() != &GetGameObject()) {
        DeactivateInputField();
        return;
    }
    auto& input = runtime.GetSystem<InputSystem>();
    std::string next = Filter(_text, input.InputString());
    // Backspace applies after this frame's typed text, so it removes the newest character.
    if (input.GetKeyDown(KeyCode::Backspace))
        PopCodepoint(next);
    if (next != _text) {
        _text = std::move(next);
        Show();
        OnValueChanged.Invoke(_text);
    }
    // Comes last, so OnValueChanged for this frame's text precedes OnEndEdit.
    if (input.GetKeyDown(KeyCode::Return))
        DeactivateInputField();
}

} // namespace Engine
