// The thumbnail capture writes only plain-named files inside its output folder.
#include <filesystem>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "debug/capture/ScreenSingleCapture.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/outgame_ui/OutGameUIFixture.h"
#include "tests/support/TestFolders.h"

namespace {

class CaptureTest : public OutGameUITest::OutGameUIFixture {
protected:
    CaptureTest() { UseScreen(320, 480); }
};

TEST_F(CaptureTest, WritesASquareThumbnailInsideTheFolderOnly) {
    Start();
    Engine::GameObject::Create("Camera")->AddComponent<Engine::Camera>();
    auto dir = TestSupport::MakeTempDir("capture");
    auto* capture = Engine::GameObject::Create("Capture")->AddComponent<ScreenSingleCapture>();
    capture->Reset();
    capture->_thumbPath = (dir / "thumbs").string();
    capture->_pixelWidth = capture->_pixelHeight = 64;

    for (const char* bad : {"", "..", "../escape", "a/b", "/abs", "x\\y"}) {
        capture->_imageName = bad;
        EXPECT_FALSE(capture->CaptureScreenShotAlpha()) << bad;
    }
    capture->_shouldChildObjectName = true; // no child: no name
    EXPECT_FALSE(capture->CaptureScreenShotAlpha());
    EXPECT_FALSE(std::filesystem::exists(dir / "thumbs"));
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.png"));

    Engine::GameObject::Create("stage_12", &capture->GetTransform());
    ASSERT_TRUE(capture->CaptureScreenShotAlpha());
    auto file = dir / "thumbs" / "stage_12.png";
    ASSERT_TRUE(std::filesystem::exists(file));
    SDL_Surface* image = IMG_Load(file.string().c_str());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 64);
    EXPECT_EQ(image->h, 64);
    SDL_FreeSurface(image);

    capture->_pixelWidth = 0;
    EXPECT_FALSE(capture->CaptureScreenShotAlpha());
}

} // namespace
