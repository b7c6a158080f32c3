/*
 * Drives the runtime frame by frame: pump events, work out the time step, tick, then sleep off
 * what is left of the frame. The loop ends on a quit request or once MaxFrames frames have run.
 */
#include "engine/platform/GameLoop.h"

#include <algorithm>

#include <SDL.h>

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"

namespace Engine {

int RunGameLoop(Runtime& runtime, const LoopSettings& settings) {
    auto& app = runtime.App();
    auto& render = runtime.GetSystem<RenderSystem>();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    auto now = [&] { return static_cast<double>(SDL_GetPerformanceCounter()) / frequency; };
    double last = now();
    int frames = 0;
    while (!app.QuitRequested() && (settings.MaxFrames < 0 || frames < settings.MaxFrames)) {
        if (auto* backend = render.Backend())
            backend->PumpEvents(runtime);
        // The events just taken may have asked to quit, and then no further frame should run.
        if (app.QuitRequested())
            break;
        const double target = 1.0 / (app.TargetFrameRate > 0 ? app.TargetFrameRate : 60);
        if (app.IsPaused() && !settings.FixedTimestep) {
            SDL_Delay(50);
            // Moving `last` along keeps the paused time out of the first dt after resuming.
            last = now();
            continue;
        }
        double t = now();
        // The cap of 0.25 s keeps a long stall from reaching the game as one huge step.
        double dt = settings.FixedTimestep ? target : std::min(t - last, 0.25);
        last = t;
        runtime.Tick(static_cast<float>(dt));
        ++frames;
        if (!settings.FixedTimestep) {
            // At 60 frames a second, a frame that took 6 ms leaves about 10.67 ms, which the cast
            // cuts to 10.
            double wait = last + target - now();
            if (wait > 0.0)
                SDL_Delay(static_cast<Uint32>(wait * 1000.0));
        }
    }
    return frames;
}

} // namespace Engine
