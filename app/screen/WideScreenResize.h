#pragma once

#include "engine/core/Component.h"

// Switches the canvas scaler on its object to matching the height on screens wider than the reference
// screen (height / width below 1136 / 640), so wide screens do not cut the UI off at the top and bottom.
// A desktop window can change its shape while the game runs: the component fits again when the screen
// size changes, and gives the scaler back its scene setting when the screen is no longer wide.
class WideScreenResize : public Engine::Component {
public:
    WideScreenResize();

    float WideScreenJudgeRate;

    // What creation does, for a given screen.
    void Apply(int screenWidth, int screenHeight);

protected:
    void Awake() override;
    void Update() override;

private:
    int _width = 0, _height = 0;
    bool _matchingHeight = false;
    float _sceneMatch = 0.0f;
};
