#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/render/Color.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/Harness.h"

namespace RenderTest {

// A fresh runtime with the headless backend attached at a portrait size.
struct HeadlessFrame {
    TestSupport::Harness H;
    Engine::RenderSystem& Render;

    explicit HeadlessFrame(int width = 270, int height = 480)
        : Render(H.Runtime().GetSystem<Engine::RenderSystem>()) {
        Render.AttachBackend(Engine::CreateHeadlessBackend({width, height, "test", false}));
    }
    Engine::FrameImage Draw() {
        EXPECT_TRUE(Render.DrawFrame());
        return Render.Capture();
    }
};

// Frames saved for looking at, under the build folder.
inline std::filesystem::path OutputFile(const std::string& name) {
    return TestSupport::OutputDir("test-frames") / name;
}

inline int Brightness(const Engine::Color32& c) {
    return c.R + c.G + c.B;
}

// The strongest channel of a pixel: 0 red, 1 green, 2 blue.
inline int Dominant(const Engine::Color32& c) {
    if (c.R >= c.G && c.R >= c.B)
        return 0;
    return c.G >= c.B ? 1 : 2;
}

inline bool Near(const Engine::Color32& a, const Engine::Color32& b, int tolerance = 6) {
    return std::abs(a.R - b.R) <= tolerance && std::abs(a.G - b.G) <= tolerance &&
           std::abs(a.B - b.B) <= tolerance;
}

} // namespace RenderTest
