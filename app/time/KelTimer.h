#pragma once

#include "app/time/DateTime.h"

// A lap timer on the engine's time since start.
class KelTimer {
public:
    KelDateTime ApplicationLaunchRealTime{};

    void Start();
    // Seconds since the previous call (or Start).
    float GetElapsedGameTime();
    float CurrentGameTime() const { return _currentGameTime; }
    void CurrentGameTime(float value) { _currentGameTime = value; }

private:
    static float EngineTime();
    float _currentGameTime = 0.0f;
};
