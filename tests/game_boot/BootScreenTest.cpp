// The boot scene on screens of different shapes, headless and in a desktop window: every text whole and
// on the screen. The frames are kept under the build folder (test-frames/boot-*.png) for looking at.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <string>
#include <thread>

#include <SDL.h>

#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/WindowBackend.h"
#include "engine/render/WindowFit.h"
#include "engine/ui/Text.h"
#include "game/boot/LoadingSceneView.h"
#include "sdk/Services.h"
#include "sdk/cloud/SimulatedCloudServices.h"
#include "tests/game_boot/BootFixture.h"
#include "tests/game_boot/ScreenTexts.h"
#include "tests/support/TestFolders.h"
#include "tests/support/XServer.h"

namespace {

using BootTest::ScreenText;

// Helpers for launching the boot on a chosen screen and judging its texts. The tests pass through
// them in one order: launch with the boot held up, wait until the texts are lit, then measure them
// while that run is still alive.
class BootScreen : public BootTest::BootFixture {
protected:
    ProjectName::Loading::LoadingSceneView* View() {
        return H().Scenes().FindFirstObjectOfType<ProjectName::Loading::LoadingSceneView>();
    }
    // Runs until the master-data version shows and the blinking label is lit, so every text is drawn.
    bool RunUntilAllTextsShow() {
        // Asked again on every frame. View() is null while no loading view exists, so that is
        // tested before its texts are read. A timeout gives false instead of hanging.
        return RunUntil([&] {
            auto* view = View();
            return view && !view->_masterInfo.Get()->GetText().empty() &&
                   view->_loadingText.Get()->GetColor().a > 0.9f;
        });
    }
    // The boot routes on to the stage once done: a slow cloud answer keeps its screen up meanwhile.
    static void HoldBootOnScreen() {
        Sdk::Services::Simulated<Sdk::SimulatedCloudServices>().Controls().FetchDelay = 6.0;
    }
    Engine::RenderSystem& Render() { return H().Runtime().GetSystem<Engine::RenderSystem>(); }
    std::vector<ScreenText> LaunchHeadless(int width, int height) {
        Launch([&] {
            HoldBootOnScreen();
            Render().AttachBackend(Engine::CreateHeadlessBackend({width, height, "test", false}));
        });
        // EXPECT and not ASSERT, because an ASSERT returns without a value and can't be used in a
        // function that returns one.
        EXPECT_TRUE(RunUntilAllTextsShow());
        return BootTest::ShownTexts(H().Scenes());
    }
    // The texts must come from the current run, since they are held against the screen size the
    // application has now.
    void ExpectWholeAndOnScreen(const std::vector<ScreenText>& texts) {
        const auto& app = H().Runtime().App();
        std::set<std::string> names;
        for (const auto& t : texts) {
            names.insert(t.Name);
            EXPECT_TRUE(BootTest::InsideScreen(t.OnScreen, app))
                << t.Name << " \"" << t.Content << "\" at " << t.OnScreen.X << "," << t.OnScreen.Y << " size "
                << t.OnScreen.Width << "x" << t.OnScreen.Height;
            EXPECT_TRUE(t.GlyphsInside) << t.Name << ": glyphs outside its box";
            EXPECT_TRUE(t.AllShown) << t.Name << ": characters dropped";
            EXPECT_EQ(t.Lines, t.WantedLines) << t.Name << ": wrapped";
        }
        // ShownTexts leaves out empty and disabled texts, so a missing label would pass the loop
        // above unnoticed. The names catch that.
        for (const char* name : {"Title", "LoadingText", "AppVersion", "MasterInfo"})
            EXPECT_TRUE(names.count(name)) << name << " is not shown";
    }
};

TEST_F(BootScreen, EveryTextIsWholeAndOnScreenOnWidePhoneTabletAndTallScreens) {
    struct Shape {
        int Width, Height;
    };
    // Every shape is a new start, so no layout carries over from the one before. The size is part
    // of the picture's name, which keeps the six frames from overwriting one another.
    for (Shape s : {Shape{1280, 720}, Shape{768, 1024}, Shape{1080, 1920}, Shape{360, 640}, Shape{450, 800},
                    Shape{1080, 2400}}) {
        const std::string size = std::to_string(s.Width) + "x" + std::to_string(s.Height);
        SCOPED_TRACE(size);
        auto texts = LaunchHeadless(s.Width, s.Height);
        ExpectWholeAndOnScreen(texts);
        // A frame has to be drawn before it can be saved, so a failed draw ends the test here.
        ASSERT_TRUE(Render().DrawFrame());
        EXPECT_TRUE(Render().SavePng(TestSupport::OutputDir("test-frames") / ("boot-" + size + ".png")));
    }
}

// A desktop window under a private X server: kept alive until the game's engine has gone.
class BootWindow : public BootScreen {
protected:
    // This body runs before the members are destroyed, so the game ends while Server still exists.
    // Left to the base destructor, the shutdown would come after Server had gone.
    ~BootWindow() override { Shutdown(); }
    TestSupport::XServer Server{1280, 800};
};

TEST_F(BootWindow, OpensInsideA1280x800DesktopAtThePhoneShapeAndLaysOutAsHeadlessAtItsSize) {
    if (Server.Display().empty())
        GTEST_SKIP() << "no X server could be started here (Xvfb missing or failing)";
    TestSupport::XClientLeakPause pause;
    setenv("DISPLAY", Server.Display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    Engine::WindowBackend* window = nullptr;
    Launch([&] {
        HoldBootOnScreen();
        auto backend = Engine::CreateWindowBackend({540, 960, "ballrope", true});
        // The raw pointer is taken before ownership moves to the render system. It stays null when
        // no window could be made, which the test checks after the launch, and it must not be used
        // once the run has ended.
        window = static_cast<Engine::WindowBackend*>(backend.get());
        Render().AttachBackend(std::move(backend));
    });
    if (!window)
        GTEST_SKIP() << "the X server at " << Server.Display() << " gave no window";
    ASSERT_TRUE(RunUntilAllTextsShow());
    window->PumpEvents(H().Runtime());

    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window->Window(), &x, &y);
    SDL_GetWindowSize(window->Window(), &w, &h);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + w, 1280);
    EXPECT_LE(y + h, 800);
    EXPECT_EQ(h, 800) << "as tall as the desktop allows";
    // The aspect ratio is compared by cross-multiplying, with one pixel of width as tolerance. At
    // a height of 800, the width may differ from 800 * x / y by at most 1, which leaves room for
    // rounding to whole pixels.
    EXPECT_NEAR(w * Engine::PhoneAspect.y, h * Engine::PhoneAspect.x, Engine::PhoneAspect.y) << w << "x" << h;
    const auto& app = H().Runtime().App();
    EXPECT_EQ(app.ScreenWidth, w);
    EXPECT_EQ(app.ScreenHeight, h);

    // These are copies of names, contents and rectangles, so they can still be compared after the
    // window's run has ended.
    auto inWindow = BootTest::ShownTexts(H().Scenes());
    ExpectWholeAndOnScreen(inWindow);
    // The desktop as the player sees it, once the X server has drawn the presented frames.
    H().RunFrames(2);
    // The X server draws in its own process, so frames presented by the game may reach its screen
    // a little later.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_TRUE(Server.SaveScreenPng(TestSupport::OutputDir("test-frames") / "boot-window-1280x800.png"));
    auto screen = Server.ReadScreen();
    ASSERT_EQ(screen.Width, 1280);
    // Read four pixels in from the window's top left corner, where the scene's background is
    // expected and not the bare desktop.
    const std::uint8_t* corner = screen.At(x + 4, y + 4);
    EXPECT_TRUE(corner[2] > 200 && corner[0] < 180)
        << "the sky of the boot scene fills the window: " << int(corner[0]) << "," << int(corner[1]) << ","
        << int(corner[2]);

    // The window's run ends before the video driver changes, as SDL picks its driver when video
    // starts. The width and height are plain numbers and outlive the window.
    Shutdown();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto headless = LaunchHeadless(w, h);
    // The loop uses one index for both lists, so unequal sizes must stop the test first.
    ASSERT_EQ(headless.size(), inWindow.size());
    for (size_t i = 0; i < headless.size(); ++i) {
        EXPECT_EQ(headless[i].Name, inWindow[i].Name);
        EXPECT_EQ(headless[i].OnScreen, inWindow[i].OnScreen) << headless[i].Name;
    }
}

} // namespace
