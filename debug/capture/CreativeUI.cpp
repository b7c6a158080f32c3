/*
 * Drives the pointer from the input system on every Update: mouse button edges start scale tweens,
 * the switch key starts a fade, and the position is set directly. _isCursorVisible holds the
 * wanted state, shared by the key, ShowCursor and HideCursor, and FadeTo brings the alpha to it.
 * Both references are looked up at each use, and a missing one just skips its effect.
 */
#include "debug/capture/CreativeUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiTweens.h"

namespace _Puzzle::Script::InGame {

// Sets the alpha at once, so the starting state appears without a fade.
void CreativeUI::Awake() {
    if (auto* group = _cursorCanvasGroup.Get())
        group->Alpha = _isCursorVisible ? 1.0f : 0.0f;
}

void CreativeUI::FadeTo(float alpha) {
    if (auto* group = _cursorCanvasGroup.Get())
        Engine::Tweens::Fade(*group, alpha, _cursorVisibilityDuration).SetLink(&GetGameObject());
}

void CreativeUI::ScaleTo(float scale) {
    if (auto* cursor = _cursor.Get())
        Engine::Tweens::Scale(cursor->GetTransform(), scale, _holdAnimationDuration)
            .SetEase(Engine::Ease::OutSine)
            .SetLink(&GetGameObject());
}

void CreativeUI::ShowCursor() {
    _isCursorVisible = true;
    FadeTo(1.0f);
}

void CreativeUI::HideCursor() {
    _isCursorVisible = false;
    FadeTo(0.0f);
}

void CreativeUI::Update() {
    auto& input = Engine::Runtime::Current().GetSystem<Engine::InputSystem>();
    if (input.GetMouseButtonDown())
        ScaleTo(0.8f);
    if (input.GetMouseButtonUp())
        ScaleTo(1.0f);
    if (input.GetKeyDown(_cursorVisibilitySwitchKey)) {
        // The flag flips when the fade starts, not when it ends, so a second press during a fade
        // heads back the other way.
        _isCursorVisible = !_isCursorVisible;
        FadeTo(_isCursorVisible ? 1.0f : 0.0f);
    }
    auto* cursor = _cursor.Get();
    if (!cursor)
        return;
    // The anchored position is relative to the parent, so the mouse position is first converted
    // into the parent's rectangle. Without a parent RectTransform the cursor stays where it is.
    if (auto* parent = cursor->GetTransform().Parent())
        if (auto* parentRect = parent->GetGameObject().GetComponent<Engine::RectTransform>()) {
            cursor->SetAnchoredPosition(Engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *parentRect, input.MousePosition()));
        }
}

} // namespace _Puzzle::Script::InGame
