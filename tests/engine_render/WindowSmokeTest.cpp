/*
 * Runs the window backend against a real X server, and the game loop with and without a window.
 * The window test goes through one session in order: attach, paced frames, a screenshot, then
 * window events pushed into SDL's queue and pumped into the runtime. Each step builds on the state
 * left by the last, and the quit comes at the end because it stops the loop for good.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "tests/engine_render/HeadlessFrame.h"
#include "tests/support/XServer.h"

using namespace Engine;

namespace {

TEST(WindowSmoke, PresentsFramesForASecondAndTurnsWindowEventsIntoInputPauseAndQuit) {
    TestSupport::XServer server;
    if (server.Display().empty())
        GTEST_SKIP()
            << "no X server could be started here (Xvfb missing or failing); the window backend is untested";
    // Both variables must be set before the backend is created, since SDL reads them when it picks
    // and opens its display.
    setenv("DISPLAY", server.Display().c_str(), 1);
    TestSupport::XClientLeakPause pause;
    setenv("SDL_VIDEODRIVER", "x11", 1);

    TestSupport::Harness H;
    auto backend = CreateWindowBackend({540, 960, "smoke", true});
    if (!backend)
        GTEST_SKIP() << "the X server at " << server.Display() << " gave no window";
    // The raw pointer is taken before the backend is moved into the render system, and is used
    // below to reach the window and pump its events.
    auto* window = static_cast<WindowBackend*>(backend.get());
    auto& render = H.Runtime().GetSystem<RenderSystem>();
    render.AttachBackend(std::move(backend));
    EXPECT_EQ(H.Runtime().App().ScreenWidth, 540);
    EXPECT_EQ(H.Runtime().App().ScreenHeight, 960);

    auto* camObj = GameObject::Create("Camera");
    camObj->GetTransform().SetPosition({0, 10, 0});
    camObj->GetTransform().SetEulerAngles({90, 0, 0});
    auto* cam = camObj->AddComponent<Camera>();
    cam->Orthographic = true;
    Primitives::Create(PrimitiveType::Sphere, "Ball", nullptr, Color(0.9f, 0.1f, 0.1f, 1))
        ->GetTransform()
        .SetLocalScale(glm::vec3(3.0f));

    auto start = std::chrono::steady_clock::now();
    int frames = RunGameLoop(H.Runtime(), {60, false});
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(frames, 60);
    // The lower bound fails if the loop runs without waiting, and the wide upper bound leaves room
    // for a slow machine.
    EXPECT_GT(seconds, 0.8) << "paced at the target frame rate";
    EXPECT_LT(seconds, 5.0);

    // The frame as presented: saved just before it is shown.
    auto shot = RenderTest::OutputFile("window_frame.png");
    // A request is served by a later frame, so one has to run before the result is asked for.
    render.RequestScreenshot(shot);
    H.RunFrames(1);
    ASSERT_TRUE(render.LastScreenshotSaved());

    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // The event names this window by its id. SDL_PushEvent copies the event, so the same variable
    // can be changed and pushed again for the restore.
    e.window.windowID = SDL_GetWindowID(window->Window());
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&e);
    window->PumpEvents(H.Runtime());
    EXPECT_TRUE(H.Runtime().App().IsPaused());
    e.window.event = SDL_WINDOWEVENT_RESTORED;
    SDL_PushEvent(&e);
    window->PumpEvents(H.Runtime());
    EXPECT_FALSE(H.Runtime().App().IsPaused());

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 200;
    // SDL_PushEvent returns 1 when the event was queued, 0 when it was filtered out and a negative
    // value on failure.
    ASSERT_EQ(SDL_PushEvent(&click), 1);
    window->PumpEvents(H.Runtime());
    // Pumping hands the click to the input system, and the frame after it makes it show up in
    // PointerEvents.
    H.RunFrames(1);
    auto& input = H.Runtime().GetSystem<InputSystem>();
    ASSERT_EQ(input.PointerEvents().size(), 1u);
    EXPECT_EQ(input.PointerEvents()[0].Phase, PointerPhase::Down);
    EXPECT_EQ(input.PointerEvents()[0].Position, glm::vec2(100, 960 - 200))
        << "window y down becomes screen y up";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // The quit is noticed before a frame is counted, so the result is 0 and not 10.
    EXPECT_EQ(RunGameLoop(H.Runtime(), {10, false}), 0) << "closing the window ends the loop";
    EXPECT_TRUE(H.Runtime().App().QuitRequested());
    render.DetachBackend();
}

TEST(GameLoop, HeadlessRunsFixedFramesWithoutWaitingAndStopsOnQuit) {
    RenderTest::HeadlessFrame F;
    F.H.Runtime().App().TargetFrameRate = 30;
    // The 90 frames stand for 3 seconds of game time, so finishing in under 2 real seconds shows
    // that the loop did not wait.
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(RunGameLoop(F.H.Runtime(), {90, true}), 90);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 2.0);
    EXPECT_NEAR(F.H.Runtime().GetTime().UnscaledTime, 3.0, 1e-3) << "90 frames of 1/30 s";
    // The quit is requested before the loop starts, so no frame runs.
    F.H.Runtime().App().Quit();
    EXPECT_EQ(RunGameLoop(F.H.Runtime(), {10, true}), 0);
}

} // namespace
