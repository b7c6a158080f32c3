#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace Engine {

// Sets its canvas's scale factor from the screen: a constant factor, or scaled against a reference
// resolution matching the width (Match 0), the height (Match 1) or a blend in between (in log space, so
// halfway between a 2x and a 0.5x screen gives 1x).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    ScaleMode UiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 ReferenceResolution{640.0f, 1136.0f};
    float MatchWidthOrHeight = 0.0f;
    float ConstantScaleFactor = 1.0f;

    float ScaleFor(float screenWidth, float screenHeight) const;
};

} // namespace Engine
