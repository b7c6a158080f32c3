/*
 * Adds a drawable screen to the missions' fixture, so that a test can build UI, tap it and save a
 * picture of it. The constructor attaches a headless backend to the render system once the base
 * has opened the database. A test then calls LoadCanvas, builds under the transform it returns,
 * and may call Shot at any later point.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "tests/outgame_missions/MissionsFixture.h"

namespace MissionsTest {

// The missions' fixture on a phone-sized headless screen with a scene holding one canvas.
class ScreenFixture : public MissionsFixture {
protected:
    explicit ScreenFixture(std::string masterJson) : MissionsFixture(std::move(masterJson)) {
        // The same size goes to the app and to the backend below; change the two together.
        H().Runtime().App().SetScreenSize(1080, 1920);
        H().Runtime().GetSystem<Engine::UiSystem>();
        render = &H().Runtime().GetSystem<Engine::RenderSystem>();
        render->AttachBackend(Engine::CreateHeadlessBackend({1080, 1920, "missions", false}));
    }

    // A scene with a light background canvas; returns the canvas to build under.
    Engine::Transform* LoadCanvas() {
        // Filled by the scene callback through a reference to this local, and read only after a
        // frame has run.
        Engine::Transform* out = nullptr;
        H().LoadScene("Missions", [&out](Engine::Scene&) {
            auto* canvas = Engine::UiFactory::CreateCanvas("Canvas", 0, {640.0f, 1136.0f});
            auto* bg = Engine::UiFactory::CreateBlocker("Background", &canvas->GetTransform());
            bg->SetColor({0.55f, 0.78f, 0.93f, 1.0f});
            out = &canvas->GetTransform();
        });
        H().RunFrames(1);
        return out;
    }

    // Draws a frame and saves it as <build>/screenshots/<name>.
    std::filesystem::path Shot(const std::string& name) {
        const char* bin = std::getenv("KEL_BINARY_DIR");
        // Without the variable the picture goes into a temporary folder, so the tests also run
        // outside the build.
        auto dir =
            (bin ? std::filesystem::path(bin) : TestSupport::MakeTempDir("mission-shots")) / "screenshots";
        std::filesystem::create_directories(dir);
        auto file = dir / name;
        // Failing to draw or to write the file fails the test, but the picture's content is not
        // compared with anything.
        EXPECT_TRUE(render->DrawFrame());
        EXPECT_TRUE(render->SavePng(file));
        return file;
    }

    // Borrowed from the runtime, not owned; set in the constructor.
    Engine::RenderSystem* render = nullptr;
};

} // namespace MissionsTest
