/*
 * Turns the safe area from pixels into anchors between 0 and 1. Awake fits the panel once; Update
 * compares the screen size and safe area with those of the last fit and calls AdjustView again
 * when one differs.
 */
#include "app/screen/SafeAreaBounds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"

void SafeAreaBounds::Awake() {
    if (!_rectTransform.Get())
        _rectTransform = Engine::RefOf(GetComponent<Engine::RectTransform>());
    const auto& app = Engine::Runtime::Current().App();
    AdjustView(app.ScreenWidth, app.ScreenHeight);
}

void SafeAreaBounds::Update() {
    const auto& app = Engine::Runtime::Current().App();
    if (app.ScreenWidth != _width || app.ScreenHeight != _height || !(app.SafeArea == _safeArea))
        AdjustView(app.ScreenWidth, app.ScreenHeight);
}

void SafeAreaBounds::AdjustView(int width, int height) {
    AdjustView(width, height, Engine::Runtime::Current().App().SafeArea);
}

void SafeAreaBounds::AdjustView(int width, int height, const Engine::Rect& s) {
    // Stored before the early return, so a missing panel or zero-sized screen is not tried again
    // until something changes.
    _width = width;
    _height = height;
    _safeArea = s;
    auto* rect = _rectTransform.Get();
    if (!rect || width <= 0 || height <= 0)
        return;
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // With _bottom on, s.Y 100 and height 2000 give min.y 0.05.
    glm::vec2 min{_left ? s.X / w : 0.0f, _bottom ? s.Y / h : 0.0f};
    glm::vec2 max{_right ? (s.X + s.Width) / w : 1.0f, _top ? (s.Y + s.Height) / h : 1.0f};
    rect->SetAnchors(min, max);
}
