#pragma once

#include "engine/core/Component.h"

// Switches the canvas scaler on its object to matching the height on screens wider than the reference
// screen (height / width below 1136 / 640), so wide screens do not cut the UI off at the top and bottom.
class WideScreenResize : public Engine::Component {
public:
    WideScreenResize();

    float WideScreenJudgeRate;

    // What creation does, for a given screen.
    void Apply(int screenWidth, int screenHeight);

protected:
    void Awake() override;
};
