/*
 * Computes a canvas scale factor for a screen size, using 1 where the settings or the size give no
 * usable ratio.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(float w, float h) const {
    if (UiScaleMode == ScaleMode::ConstantPixelSize)
        return ConstantScaleFactor > 0.0f ? ConstantScaleFactor : 1.0f;
    if (ReferenceResolution.x <= 0.0f || ReferenceResolution.y <= 0.0f || w <= 0.0f || h <= 0.0f)
        return 1.0f;
    float m = std::clamp(MatchWidthOrHeight, 0.0f, 1.0f);
    // A 1280x1136 screen against 640x1136 gives logs 1 and 0; a match of 0.5 yields 2^0.5, about
    // 1.41.
    float logW = std::log2(w / ReferenceResolution.x);
    float logH = std::log2(h / ReferenceResolution.y);
    return std::exp2(logW + (logH - logW) * m);
}

} // namespace Engine
