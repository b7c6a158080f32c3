/*
 * Starts the game on the desktop, runs it and returns the process exit code. The command line is
 * read first, then the runtime gets its data and assets folders, the simulated services their
 * settings and the renderer its backend; only then is the first scene loaded and the loop run.
 * Later steps read what earlier ones set, so the order matters. The code is 2 for bad arguments, 1
 * when the data folder, the renderer or the screenshot fails, and 0 otherwise.
 */
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/DesktopUrl.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/RenderSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/RegisterGame.h"
#include "sdk/screens/SimulatedScreens.h"
#include "sdk/settings/SimulationSettings.h"

#ifndef KEL_ASSETS_DIR
#define KEL_ASSETS_DIR "assets"
#endif

int main(int argc, char** argv) {
    const char* program = argc > 0 ? argv[0] : "ballrope";
    // Skips the program name; with argc 0 both ends of the range are argv, so the list is empty.
    auto parsed =
        Engine::ParseLaunchOptions(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
    if (!parsed.Ok()) {
        std::fprintf(stderr, "%s: %s\n%s", program, parsed.Error.c_str(),
                     Engine::LaunchUsage(program).c_str());
        return 2;
    }
    const auto& options = parsed.Options;
    if (options.Help) {
        std::fputs(Engine::LaunchUsage(program).c_str(), stdout);
        return 0;
    }

    // Created after the argument checks, so a usage error or a request for help returns without
    // starting the engine.
    Engine::Runtime runtime;
    // The services go before the runtime whose timers and subscriptions they hold (locals end in reverse).
    struct SingletonsFirst {
        ~SingletonsFirst() { Shared::SingletonRegistry::ResetAll(); }
    } singletonsFirst;
#ifndef NDEBUG
    // Development builds say once, at start, in which order the systems run every frame.
    std::string order;
    for (const auto& name : runtime.FrameOrder())
        order += (order.empty() ? "" : " > ") + name;
    Engine::Log::Info("frame order: " + order);
#endif
    auto& app = runtime.App();
    app.PersistentDataPath = options.DataDir.empty() ? Engine::DefaultDataDir("ballrope") : options.DataDir;
    std::error_code ec;
    // create_directories returns false for a folder that already exists, so the comma drops its
    // result and only ec decides. An empty path is caught first and never reaches the call.
    if (app.PersistentDataPath.empty() ||
        (std::filesystem::create_directories(app.PersistentDataPath, ec), ec)) {
        std::fprintf(stderr, "%s: no usable data folder \"%s\"; set one with --data-dir\n", program,
                     app.PersistentDataPath.string().c_str());
        return 1;
    }
    app.AssetsPath = KEL_ASSETS_DIR;
    runtime.GetResources().SetAssetsRoot(app.AssetsPath);

    // The desktop's controls of the simulated device services, and their screens in a window.
    auto sdkSettings =
        Sdk::SimulationSettings::ApplyFile(app.PersistentDataPath / Sdk::SimulationSettings::FileName);
    for (const auto& error : sdkSettings.Errors)
        std::fprintf(stderr, "%s: %s: %s\n", program, Sdk::SimulationSettings::FileName, error.c_str());
    if (!options.Headless) {
        Sdk::InstallSimulatedScreens();
        // Web pages and mail go to the desktop; headless runs only record them.
        app.SetUrlHandler([](const std::string& url) { Engine::OpenUrlOnDesktop(url); });
    }

    Engine::BackendSettings screen;
    screen.Width = options.Width;
    screen.Height = options.Height;
    auto backend =
        options.Headless ? Engine::CreateHeadlessBackend(screen) : Engine::CreateWindowBackend(screen);
    if (!backend) {
        std::fprintf(stderr, "%s: %s\n", program,
                     options.Headless ? "the headless renderer could not start"
                                      : "no window could be opened (try --headless)");
        return 1;
    }
    auto& render = runtime.GetSystem<Engine::RenderSystem>();
    render.AttachBackend(std::move(backend));

    // RegisterGame runs first, as its result is the scene to load; the backend is already attached
    // by then.
    runtime.Scenes().LoadScene(RegisterGame(runtime));
    Engine::RunGameLoop(runtime, {options.Frames, options.Headless});

    // Draws one more frame after the loop and saves that; when drawing fails, SavePng is not
    // called.
    if (!options.Screenshot.empty() && !(render.DrawFrame() && render.SavePng(options.Screenshot))) {
        std::fprintf(stderr, "%s: the screenshot could not be saved to %s\n", program,
                     options.Screenshot.string().c_str());
        return 1;
    }
    return 0;
}
