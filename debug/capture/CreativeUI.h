#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/input/KeyCode.h"

namespace Engine {
class CanvasGroup;
class RectTransform;
} // namespace Engine

namespace _Puzzle::Script::InGame {

// An on-screen pointer that follows the mouse, for recording promotional videos of play: it shrinks while
// the button is held, and a key shows or hides it.
class CreativeUI : public Engine::Component {
public:
    Engine::WeakRef<Engine::RectTransform> _cursor;
    Engine::WeakRef<Engine::CanvasGroup> _cursorCanvasGroup;
    float _cursorVisibilityDuration = 0.25f;
    float _holdAnimationDuration = 0.25f;
    bool _isCursorVisible = true;
    Engine::KeyCode _cursorVisibilitySwitchKey = Engine::KeyCode::Space;

    void ShowCursor();
    void HideCursor();

protected:
    void Awake() override;
    void Update() override;

private:
    void FadeTo(float alpha);
    void ScaleTo(float scale);
};

} // namespace _Puzzle::Script::InGame
