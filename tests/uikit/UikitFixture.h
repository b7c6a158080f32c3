#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "tests/support/Harness.h"

namespace Engine {
class RenderSystem;
class Text;
} // namespace Engine

namespace UikitTest {

// A headless phone-sized screen (1080 x 1920) with the sample scenes and their templates registered, and
// the engine's log captured.
class UikitFixture : public ::testing::Test {
protected:
    static constexpr const char* GameStart = "TestGameStart";

    UikitFixture();
    ~UikitFixture() override;

    // Loads a scene by name and runs until its view-models are bound and the widgets built.
    void Open(const std::string& scene);
    std::string ActiveScene();
    // A player's tap on the object, then frames to react (past the button's re-press guard).
    void Tap(Engine::GameObject* target);
    template <typename W> void Tap(const Engine::WeakRef<W>& widget) {
        ASSERT_NE(widget.Get(), nullptr);
        Tap(&widget.Get()->GetGameObject());
    }
    // Draws a frame (laying the UI out) and saves it under the build folder's screenshots.
    std::filesystem::path Shot(const std::string& name);
    // Every shown text whose glyphs do not fit inside its own rectangle or the screen.
    std::vector<std::string> CutTexts();
    bool ErrorLogged(const std::string& part) const;

    template <typename T> T* Find() { return h.Scenes().FindFirstObjectOfType<T>(); }

    TestSupport::Harness h;
    Engine::RenderSystem& render;
    std::vector<std::string> errors;
};

} // namespace UikitTest
