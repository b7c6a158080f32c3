/*
 * Gives the tests a running engine without a window, plus helpers to open scenes, tap objects,
 * save pictures and look for cut labels. The constructor attaches the drawing backend and
 * registers the scenes, so a test can open one by name straight away. Error lines from the
 * engine's log are collected in one list, which tests clear and search.
 */
#include "tests/uikit/UikitFixture.h"

#include "engine/core/Log.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "uikit/sample/SampleScenes.h"

namespace UikitTest {

UikitFixture::UikitFixture() : render(h.Runtime().GetSystem<Engine::RenderSystem>()) {
    // The sink is set before anything else in this body, so errors raised while the backend and
    // scenes are set up are collected too.
    Engine::Log::SetSink([this](Engine::LogLevel level, std::string_view line) {
        if (level == Engine::LogLevel::Error)
            errors.emplace_back(line);
    });
    // The size matches the canvases the tests build and the screen frame used in CutTexts.
    render.AttachBackend(Engine::CreateHeadlessBackend({1080, 1920, "uikit", false}));
    // An empty canvas takes the place of the game's start scene, so that leaving the sample menu
    // has somewhere to lead.
    h.Scenes().Register(GameStart, [](Engine::Scene&) {
        Engine::UiFactory::CreateCanvas("GameStartCanvas", 0, {1080.0f, 1920.0f});
    });
    UISample::SampleScenes::Register(h.Runtime(), GameStart);
}

UikitFixture::~UikitFixture() {
    // The sink holds this object's address and must be gone before the object is.
    Engine::Log::SetSink(nullptr);
}

void UikitFixture::Open(const std::string& scene) {
    h.Scenes().LoadScene(scene);
    // The scene gets four frames to load and lay itself out before a test searches it.
    h.RunFrames(4);
}

std::string UikitFixture::ActiveScene() {
    auto* scene = h.Scenes().GetActiveScene();
    return scene ? scene->Name() : std::string();
}

// Draws a frame, taps, then runs 0.4 seconds, which is long enough for a carousel slide to finish.
// A failed assertion ends only this helper and not the calling test.
void UikitFixture::Tap(Engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(render.DrawFrame());
    ASSERT_TRUE(h.Runtime().GetSystem<Engine::EventSystem>().TapObject(*target));
    h.RunSeconds(0.4);
}

std::filesystem::path UikitFixture::Shot(const std::string& name) {
    auto file = TestSupport::OutputDir("screenshots") / name;
    EXPECT_TRUE(render.DrawFrame());
    EXPECT_TRUE(render.SavePng(file));
    return file;
}

std::vector<std::string> UikitFixture::CutTexts() {
    EXPECT_TRUE(render.DrawFrame());
    std::vector<std::string> cut;
    for (auto* text : h.Scenes().FindObjectsOfType<Engine::Text>()) {
        if (text->GetText().empty() || !text->Enabled())
            continue;
        auto* rt = text->GetRectTransform();
        const Engine::Rect box = rt->WorldRect();
        // Turns layout units into world units. A label 200 wide that appears 100 wide has scale
        // 0.5, so a preferred width of 180 counts as 90 and fits. The lower limit of 1 avoids
        // dividing by zero.
        const float scale = box.Width / std::max(1.0f, rt->Size().x);
        // Half a unit of slack absorbs rounding. Text that wraps to a second line counts as cut,
        // even if it fits in height.
        const bool fits = text->PreferredWidth() * scale <= box.Width + 0.5f &&
                          text->PreferredHeight() * scale <= box.Height + 0.5f &&
                          text->GetTextInfo().Lines.size() == 1;
        Engine::Rect frame{0.0f, 0.0f, 1080.0f, 1920.0f};
        // The nearest clipping ancestor sets the limits; without one, the whole screen does.
        for (auto* t = text->GetTransform().Parent(); t; t = t->Parent())
            if (t->GetGameObject().GetComponent<Engine::RectMask2D>()) {
                frame = t->GetGameObject().GetComponent<Engine::RectTransform>()->WorldRect();
                break;
            }
        auto inside = [](const Engine::Rect& a, const Engine::Rect& b) {
            return a.X >= b.X - 0.5f && a.Y >= b.Y - 0.5f && a.X + a.Width <= b.X + b.Width + 0.5f &&
                   a.Y + a.Height <= b.Y + b.Height + 0.5f;
        };
        // Boxes that only touch an edge count as outside. Such labels are skipped only inside a
        // mask narrower than the screen; one that lies off the screen itself is still reported.
        const bool outside = box.X >= frame.X + frame.Width || box.X + box.Width <= frame.X ||
                             box.Y >= frame.Y + frame.Height || box.Y + box.Height <= frame.Y;
        // A row scrolled out of its clipped view is not drawn at all.
        if (outside && frame.Width < 1080.0f)
            continue;
        if (!fits || !inside(box, frame))
            cut.push_back(text->GetGameObject().Name() + " \"" + text->GetText() + "\"");
    }
    return cut;
}

// Matches any part of a collected line, so tests need not know the full wording.
bool UikitFixture::ErrorLogged(const std::string& part) const {
    for (const auto& e : errors)
        if (e.find(part) != std::string::npos)
            return true;
    return false;
}

} // namespace UikitTest
