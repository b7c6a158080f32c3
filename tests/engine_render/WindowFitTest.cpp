/*
 * Runs a table of desktops through the window fitting and compares each rectangle exactly. A
 * second set of checks tests the general rule that window and frame stay inside the usable area,
 * wherever such a fit is possible.
 */
#include <gtest/gtest.h>

#include "engine/render/WindowFit.h"

using namespace Engine;

namespace {

TEST(WindowFit, ShrinksToTheUsableAreaKeepingTheShapeAndCentresThere) {
    struct Case {
        const char* What;
        glm::ivec2 Requested;
        DesktopRect Usable;
        WindowFrame Frame;
        DesktopRect Expected;
    };
    // In the framed case the height left is 768 - 30 - 2 = 736 and the width 736 * 9 / 16 = 414.
    // That leaves x = 2 + (1276 - 414) / 2 = 433 and y = 32 + 30 = 62. Odd gaps round down: on the
    // second monitor (1280 - 405) / 2 gives 437, so x is 2357.
    const Case cases[] = {
        {"fits: kept and centred", {540, 960}, {0, 0, 1920, 1080}, {}, {690, 60, 540, 960}},
        {"a 1280x800 desktop: as tall as it, 9:16", {540, 960}, {0, 0, 1280, 800}, {}, {415, 0, 450, 800}},
        {"a panel at the top and a frame",
         {540, 960},
         {0, 32, 1280, 768},
         {30, 2, 2, 2},
         {433, 62, 414, 736}},
        {"a second monitor to the right", {540, 960}, {1920, 0, 1280, 720}, {}, {2357, 0, 405, 720}},
        {"a wide request on a narrow area: the width decides",
         {1280, 720},
         {0, 0, 800, 1280},
         {},
         {0, 415, 800, 450}},
        {"never grown", {300, 400}, {0, 0, 3840, 2160}, {}, {1770, 880, 300, 400}},
        {"no usable area: as asked", {540, 960}, {10, 20, 0, 0}, {}, {10, 20, 540, 960}},
        {"a frame larger than the area: as asked",
         {540, 960},
         {0, 0, 20, 20},
         {30, 0, 0, 0},
         {0, 30, 540, 960}},
    };
    for (const auto& c : cases) {
        DesktopRect r = FitWindow(c.Requested, c.Usable, c.Frame);
        EXPECT_EQ(r, c.Expected) << c.What << ": got " << r.X << "," << r.Y << " " << r.Width << "x"
                                 << r.Height;
        // Inside the usable area with its frame, whenever the area can hold a window at all.
        if (c.Usable.Width - c.Frame.Left - c.Frame.Right > 0 &&
            c.Usable.Height - c.Frame.Top - c.Frame.Bottom > 0) {
            // The rectangle excludes the frame, so the frame's sides are added back before
            // comparing with the area's edges.
            EXPECT_GE(r.X - c.Frame.Left, c.Usable.X) << c.What;
            EXPECT_GE(r.Y - c.Frame.Top, c.Usable.Y) << c.What;
            EXPECT_LE(r.X + r.Width + c.Frame.Right, c.Usable.X + c.Usable.Width) << c.What;
            EXPECT_LE(r.Y + r.Height + c.Frame.Bottom, c.Usable.Y + c.Usable.Height) << c.What;
        }
    }
}

} // namespace
