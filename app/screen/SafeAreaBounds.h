#pragma once

#include "engine/core/Application.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class RectTransform;
}

// Keeps a panel inside the device's safe area (notches, bars) on the edges chosen. A desktop window can
// change its size while the game runs: the panel is fitted again when the screen or its safe area changes.
class SafeAreaBounds : public Engine::Component {
public:
    // The panel; its own rectangle when left empty.
    Engine::WeakRef<Engine::RectTransform> _rectTransform;
    bool _top = true;
    bool _bottom = false;
    bool _left = false;
    bool _right = false;

    // Anchors the panel to the safe area on the chosen edges (the rest to the screen's edges).
    void AdjustView(int width, int height);
    void AdjustView(int width, int height, const Engine::Rect& safeArea);

protected:
    void Awake() override;
    void Update() override;

private:
    int _width = 0, _height = 0;
    Engine::Rect _safeArea{};
};
