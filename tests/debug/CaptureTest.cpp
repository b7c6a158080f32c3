// The capture tools: the thumbnail writes only plain-named files inside its output folder; the recording
// pointer follows the mouse, shrinks while the button is held and shows or hides with its key.
#include <filesystem>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "debug/capture/CreativeUI.h"
#include "debug/capture/ScreenSingleCapture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/outgame_ui/OutGameUIFixture.h"
#include "tests/support/TestFolders.h"

namespace {

class CaptureTest : public OutGameUITest::OutGameUIFixture {
protected:
    // The pointer test gives its canvas the same 320 x 480 size, so mouse positions and canvas
    // units match one to one there.
    CaptureTest() { UseScreen(320, 480); }
};

TEST_F(CaptureTest, WritesASquareThumbnailInsideTheFolderOnly) {
    Start();
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    auto dir = TestSupport::MakeTempDir("capture");
    auto* capture = Engine::GameObject::Create("Capture")->AddComponent<ScreenSingleCapture>();
    // Reset comes before the fields are set, so the path and size below are the ones in force.
    capture->Reset();
    capture->_thumbPath = (dir / "thumbs").string();
    capture->_pixelWidth = capture->_pixelHeight = 64;

    // These names are empty, climb out of the folder or hold a separator. The backslash is refused
    // as well, although POSIX systems allow it in a file name.
    for (const char* bad : {"", "..", "../escape", "a/b", "/abs", "x\\y"}) {
        capture->_imageName = bad;
        EXPECT_FALSE(capture->CaptureScreenShotAlpha()) << bad;
    }
    // _imageName still holds the last refused name from the loop, so the success further down can
    // only come from the child's name.
    capture->_shouldChildObjectName = true; // no child: no name
    EXPECT_FALSE(capture->CaptureScreenShotAlpha());
    // A refused call must not even create the output folder. "../escape" would have landed beside
    // it, as escape.png in dir.
    EXPECT_FALSE(std::filesystem::exists(dir / "thumbs"));
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.png"));

    Engine::GameObject::Create("stage_12", &capture->GetTransform());
    ASSERT_TRUE(capture->CaptureScreenShotAlpha());
    auto file = dir / "thumbs" / "stage_12.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    // Reading the file back checks the size that was really written. The surface belongs to the
    // caller, hence the free below.
    SDL_Surface* image = IMG_Load(file.string().c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 64);
    EXPECT_EQ(image->h, 64);
    SDL_FreeSurface(image);

    // The name is still good and the folder exists by now, so only the zero width can cause this
    // refusal.
    capture->_pixelWidth = 0;
    EXPECT_FALSE(capture->CaptureScreenShotAlpha());
}

TEST_F(CaptureTest, RecordingPointerFollowsTheMouseShrinksWhileHeldAndTogglesWithItsKey) {
    using _Puzzle::Script::InGame::CreativeUI;
    Start();
    auto* canvas = Engine::UiFactory::CreateCanvas("Recording", 100, {320.0f, 480.0f});
    auto* area = Engine::UiFactory::CreateRect("Area", &canvas->GetTransform(), {320.0f, 480.0f});
    auto* cursor = Engine::UiFactory::CreateImage("Cursor", &area->GetTransform(), {40.0f, 40.0f});
    auto* group = cursor->GetGameObject().AddComponent<Engine::CanvasGroup>();
    auto* ui = canvas->AddComponent<CreativeUI>();
    ui->_cursor = Engine::RefOf(cursor->GetRectTransform());
    ui->_cursorCanvasGroup = Engine::RefOf(group);
    auto& input = H().Runtime().GetSystem<Engine::InputSystem>();
    auto scale = [&] { return cursor->GetTransform().LocalScale().x; };

    Engine::Canvas::ForceUpdateCanvases(); // the canvas takes the screen's size, as a drawn frame does
    // The area's centre is at (160, 240), so this position gives 200 - 160 = 40 and 300 - 240 =
    // 60.
    input.QueueMousePosition({200.0f, 300.0f});
    H().RunFrames(1);
    const glm::vec2 at = cursor->GetRectTransform()->AnchoredPosition();
    EXPECT_NEAR(at.x, 40.0f, 0.5f); // from the centre of the screen-sized area
    EXPECT_NEAR(at.y, 60.0f, 0.5f);

    // The squeeze is gradual: after 0.1 s the scale lies between 1 and 0.8, and 0.3 s later it has
    // settled at 0.8.
    input.QueuePointer(Engine::PointerPhase::Down, 0, {200.0f, 300.0f});
    H().RunSeconds(0.1);
    EXPECT_LT(scale(), 1.0f);
    EXPECT_GT(scale(), 0.8f);
    H().RunSeconds(0.3);
    EXPECT_NEAR(scale(), 0.8f, 1e-3f);
    // 100 - 160 = -60. Here the position arrives through the held pointer's move, not through
    // QueueMousePosition.
    input.QueuePointer(Engine::PointerPhase::Move, 0, {100.0f, 100.0f});
    H().RunFrames(1);
    EXPECT_NEAR(cursor->GetRectTransform()->AnchoredPosition().x, -60.0f, 0.5f) << "follows while held";
    input.QueuePointer(Engine::PointerPhase::Up, 0, {100.0f, 100.0f});
    H().RunSeconds(0.4);
    EXPECT_NEAR(scale(), 1.0f, 1e-3f);

    input.SimulateKeyPress(Engine::KeyCode::Space);
    H().RunSeconds(0.4);
    EXPECT_FALSE(ui->_isCursorVisible);
    EXPECT_NEAR(group->Alpha, 0.0f, 1e-3f);
    input.SimulateKeyPress(Engine::KeyCode::Space);
    H().RunSeconds(0.4);
    EXPECT_NEAR(group->Alpha, 1.0f, 1e-3f);
    // The direct calls run the same fade as the key. The second key press left the pointer
    // visible, so there is something to hide.
    ui->HideCursor();
    H().RunSeconds(0.4);
    EXPECT_NEAR(group->Alpha, 0.0f, 1e-3f);
    ui->ShowCursor();
    H().RunSeconds(0.4);
    EXPECT_NEAR(group->Alpha, 1.0f, 1e-3f);

    // A fade or a squeeze under way ends with the pointer's object.
    ui->HideCursor();
    input.QueuePointer(Engine::PointerPhase::Down, 0, {100.0f, 100.0f});
    H().RunFrames(2);
    // Nothing is asserted after this. The 0.4 s outlast both animations, so one that still wrote
    // to the destroyed objects would do so within the test.
    Engine::GameObject::Destroy(canvas);
    H().RunSeconds(0.4);
}

} // namespace
