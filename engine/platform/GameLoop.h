#pragma once

namespace Engine {

class Runtime;

struct LoopSettings {
    int MaxFrames = -1;         // -1: until the application quits
    bool FixedTimestep = false; // frames of 1 / TargetFrameRate without waiting (headless runs)
};

// Runs frames on the render system's backend: takes its events, ticks the runtime (which draws and
// presents), and waits out the rest of each frame at Application::TargetFrameRate. While the app is paused
// (the window minimised) it only takes events. Returns the number of frames run.
int RunGameLoop(Runtime& runtime, const LoopSettings& settings);

} // namespace Engine
