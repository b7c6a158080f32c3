// Points between the board's camera and the UI overlay, and the add-colour material of an image.
#include <gtest/gtest.h>

#include "app/util/KelUtil.h"
#include "app/util/PointConvertUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "tests/support/Harness.h"

namespace {

class PointConvert : public ::testing::Test {
protected:
    TestSupport::Harness H;
    Engine::Camera* Cam = nullptr;
    Engine::Canvas* Overlay = nullptr;
    void SetUp() override {
        H.Runtime().App().SetScreenSize(1080, 1920);
        // The board's top-down camera: 10 units of height on screen, looking down from y = 20.
        auto* camObj = Engine::GameObject::Create("Camera");
        Cam = camObj->AddComponent<Engine::Camera>();
        Cam->Orthographic = true;
        Cam->OrthographicSize = 5.0f;
        camObj->GetTransform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        camObj->GetTransform().SetPosition({0.0f, 20.0f, 0.0f});
        Overlay = Engine::UiFactory::CreateCanvas("Canvas")->GetComponent<Engine::Canvas>();
        Engine::Canvas::ForceUpdateCanvases();
    }
    Engine::RectTransform* RectAt(const glm::vec2& anchored) {
        auto* rect = Engine::UiFactory::CreateRect("Target", &Overlay->GetGameObject().GetTransform(),
                                                   {10, 10}, anchored);
        Engine::Canvas::ForceUpdateCanvases();
        return rect;
    }
};

TEST_F(PointConvert, AWorldPointShowsOnTheOverlayWhereTheCameraSeesIt) {
    struct Case {
        glm::vec3 World;
        glm::vec2 Screen;
    };
    // Half the height (5 units) is 960 px; +x is right and +z up the screen.
    const Case cases[] = {{{0, 0, 0}, {540, 960}}, {{0, 0, 5}, {540, 1920}}, {{-2.5f, 0, -2.5f}, {60, 480}}};
    for (const auto& c : cases) {
        auto point = PointConvertUtil::WorldToRectPoint(c.World, Cam, Overlay, RectAt({0, 0}));
        ASSERT_TRUE(point);
        EXPECT_NEAR(point->x, c.Screen.x, 1e-2f);
        EXPECT_NEAR(point->y, c.Screen.y, 1e-2f);
    }
    EXPECT_FALSE(PointConvertUtil::WorldToRectPoint({0, 0, 0}, nullptr, Overlay));
}

TEST_F(PointConvert, ARectangleGoesBackToTheWorldTenUnitsInFrontOfTheCamera) {
    // 50 canvas units right of the centre at scale factor 2: 100 px right of the screen's centre.
    auto* rect = RectAt({50, 0});
    glm::vec3 screen = PointConvertUtil::RectToWorldPoint(Overlay, *rect);
    EXPECT_NEAR(screen.x, 640.0f, 1e-2f);
    EXPECT_NEAR(screen.y, 960.0f, 1e-2f);
    auto world = PointConvertUtil::RectToWorldPointOnCamera(Overlay, *rect, Cam);
    ASSERT_TRUE(world);
    EXPECT_NEAR(world->x, 100.0f / 960.0f * 5.0f, 1e-4f);
    EXPECT_NEAR(world->y, 10.0f, 1e-4f); // the camera at y = 20 looks down
    EXPECT_NEAR(world->z, 0.0f, 1e-4f);
    // And the round trip lands on the rectangle again.
    auto back = PointConvertUtil::WorldToRectPoint(*world, Cam, Overlay);
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, 640.0f, 1e-2f);
    EXPECT_FALSE(PointConvertUtil::RectToWorldPointOnCamera(Overlay, *rect, nullptr));
}

TEST(AddColorTest, TheImageGetsItsOwnTintedCopyOfTheMaterial) {
    TestSupport::Harness h;
    auto* canvas = Engine::UiFactory::CreateCanvas("Canvas");
    auto* first = Engine::UiFactory::CreateImage("A", &canvas->GetTransform(), {10, 10});
    auto* second = Engine::UiFactory::CreateImage("B", &canvas->GetTransform(), {10, 10});
    // Not registered yet: the image keeps what it had.
    EXPECT_FALSE(KelUtil::AddColor(*first, {1, 0, 0, 1}));
    EXPECT_EQ(first->GetMaterial(), nullptr);

    auto& library = h.Runtime().GetSystem<Engine::MaterialLibrary>();
    library.Register("Materials/AddColor", Engine::Material("AddColor", "_MainColor", Engine::Colors::Black));
    ASSERT_TRUE(KelUtil::AddColor(*first, {1, 0, 0, 1}));
    ASSERT_TRUE(KelUtil::AddColor(*second, {0, 0, 1, 1}));
    EXPECT_NE(first->GetMaterial(), second->GetMaterial());
    EXPECT_EQ(first->GetMaterial()->GetColor("_MainColor"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(second->GetMaterial()->GetColor("_MainColor"), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(library.LoadCopy("Materials/AddColor")->GetColor("_MainColor"), Engine::Colors::Black);
}

} // namespace
