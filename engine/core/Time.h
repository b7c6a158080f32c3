#pragma once

namespace Engine {

// The frame clock. Real runs feed it measured frame times; tests feed fixed virtual steps.
struct Time {
    float DeltaTime = 0.0f;         // scaled seconds of the current frame
    float UnscaledDeltaTime = 0.0f; // seconds of the current frame
    double TimeSinceStart = 0.0;    // scaled seconds since start, at the start of this frame
    double UnscaledTime = 0.0;      // seconds since start
    float TimeScale = 1.0f;
    long long FrameCount = 0;

    // Static access to the current runtime's clock.
    static float Delta();
    static float UnscaledDelta();
    static double Now();         // scaled time since start
    static double UnscaledNow(); // unscaled time since start
    static long long Frame();
};

} // namespace Engine
