#pragma once

#include "engine/core/Component.h"

namespace Engine {

class RectTransform;

// The root of a UI tree drawn over the 3D frame, in screen space. A root canvas covers the screen: its
// rectangle is the screen divided by ScaleFactor (set by a CanvasScaler on the same object) and its
// world space is screen pixels. Canvases draw by SortingOrder, the highest on top (ties: the one enabled
// later on top); a nested canvas draws inside its parent's order unless OverrideSorting.
class Canvas : public Component {
public:
    int SortingOrder = 0;
    bool OverrideSorting = false;

    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float f) { _scaleFactor = f > 0.0f ? f : 1.0f; }
    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    RectTransform* GetRectTransform() const;

    // Runs the layout of every canvas now (sizes, layout groups, fitters, text).
    static void ForceUpdateCanvases();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _scaleFactor = 1.0f;
};

} // namespace Engine
