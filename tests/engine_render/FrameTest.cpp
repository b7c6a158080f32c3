/*
 * Renders a small board scene without a window and checks the resulting pixels. The fixture builds
 * camera, light, shapes, rope and button; a test may change them, then draws and samples the image
 * where the camera projects a known world point. Colours are mostly judged by strongest channel or
 * with a tolerance, so shading may vary without failing a test.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/render/Camera.h"
#include "engine/render/CurvedLineRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine_render/HeadlessFrame.h"

using namespace Engine;
using RenderTest::Brightness;
using RenderTest::Dominant;

namespace {

// The board seen from above: a lit red sphere, a blue box, a green rope tube, a second box under a yellow
// button with a black label.
class BoardFrame : public ::testing::Test {
protected:
    RenderTest::HeadlessFrame F{270, 480};
    Camera* Cam = nullptr;
    GameObject* Sphere = nullptr;
    GameObject* Box = nullptr;
    GameObject* HiddenBox = nullptr;
    Button* Play = nullptr;
    // Also the middle control point of the rope, so sampling here shows that the curve passes
    // through its points and does not merely approach them.
    const glm::vec3 TubeMiddle{1.4f, 0.0f, -1.2f};
    const Color ButtonColor{1.0f, 0.85f, 0.2f, 1.0f};

    void SetUp() override {
        auto* camObj = GameObject::Create("Camera");
        camObj->GetTransform().SetPosition({0, 10, 0});
        camObj->GetTransform().SetEulerAngles({90, 0, 0});
        Cam = camObj->AddComponent<Camera>();
        Cam->Orthographic = true;
        Cam->OrthographicSize = 5.0f;
        // 0.1 * 255 rounds to 26, the background value the tests compare with.
        Cam->BackgroundColor = Color(0.1f, 0.1f, 0.1f, 1.0f);

        // Light travelling toward -x and down: the +x side of round things is lit.
        auto* lightObj = GameObject::Create("Light");
        lightObj->GetTransform().SetRotation(LookRotation(glm::normalize(glm::vec3(-1, -1, 0))));
        lightObj->AddComponent<Light>();

        Sphere = Primitives::Create(PrimitiveType::Sphere, "Sphere", nullptr, Color(0.9f, 0.15f, 0.1f, 1));
        Sphere->GetTransform().SetPosition({0, 0, 2.5f});
        // The sphere mesh is 1 unit across, so this gives the radius of 1.2 that the lighting test
        // uses.
        Sphere->GetTransform().SetLocalScale(glm::vec3(2.4f));

        Box = Primitives::Create(PrimitiveType::Box, "Box", nullptr, Color(0.15f, 0.25f, 0.95f, 1));
        Box->GetTransform().SetPosition({-1.5f, 0, 0});
        Box->GetTransform().SetLocalScale(glm::vec3(1.0f));

        auto* rope = GameObject::Create("Rope");
        auto* line = rope->AddComponent<CurvedLineRenderer>();
        line->SetSharedMaterial(std::make_shared<Material>("Rope", "_BaseColor", Color(0.1f, 0.8f, 0.2f, 1)));
        line->Radius = 0.2f;
        line->SetPoints({{0.6f, 0, -0.2f}, TubeMiddle, {2.2f, 0, -0.2f}});
        line->Redraw();

        HiddenBox =
            Primitives::Create(PrimitiveType::Box, "UnderButton", nullptr, Color(0.15f, 0.25f, 0.95f, 1));
        // Chosen to lie under the button: at 48 px per unit it projects to about (58, 72), while
        // the button covers x 35 to 235 and y 60 to 120.
        HiddenBox->GetTransform().SetPosition({-1.6f, 0, -3.5f});

        // The canvas has the same size as the frame, so one UI unit is one pixel.
        auto* canvas = UiFactory::CreateCanvas("Canvas", 0, {270, 480});
        Play = UiFactory::CreateButton("Play", &canvas->GetTransform(), "PLAY", {200, 60}, ButtonColor,
                                       Colors::Black, {0, -150});
    }

    // Cuts the position down to whole pixels. Screen y grows upward here, and AtScreen takes its
    // coordinates the same way.
    glm::ivec2 ScreenOf(const glm::vec3& world) const {
        glm::vec3 s = Cam->WorldToScreenPoint(world);
        return {static_cast<int>(s.x), static_cast<int>(s.y)};
    }
    Color32 At(const FrameImage& img, const glm::vec3& world) const {
        auto p = ScreenOf(world);
        return img.AtScreen(p.x, p.y);
    }
};

TEST_F(BoardFrame, ShapesAreDrawnWhereTheCameraProjectsThemAndLitOnTheirLightSide) {
    FrameImage img = F.Draw();
    ASSERT_FALSE(img.Empty());
    ASSERT_TRUE(F.Render.SavePng(RenderTest::OutputFile("board_frame.png")));

    const glm::vec3 c = Sphere->GetTransform().Position();
    const float r = 1.2f;
    // At 0.8 of the radius the samples stay inside the outline, yet the surface there is well
    // tilted. The normal is about (0.8, 0.6) on the lit side, nearly facing the light, and (-0.8,
    // 0.6) on the other, turned slightly away from it.
    Color32 centre = At(img, c), lit = At(img, c + glm::vec3(0.8f * r, 0, 0)),
            dark = At(img, c - glm::vec3(0.8f * r, 0, 0));
    // Dominant gives the index of the strongest channel: 0 red, 1 green, 2 blue.
    EXPECT_EQ(Dominant(centre), 0) << "sphere is red";
    EXPECT_EQ(Dominant(lit), 0);
    EXPECT_GT(Brightness(lit), Brightness(dark) + 60) << "the side facing the light is brighter";

    EXPECT_EQ(Dominant(At(img, Box->GetTransform().Position())), 2) << "box is blue";
    EXPECT_EQ(Dominant(At(img, TubeMiddle)), 1) << "the rope tube passes through its middle point";
    // This point projects to about (10, 460), near the top left corner and clear of every shape.
    EXPECT_TRUE(RenderTest::Near(At(img, {-2.6f, 0, 4.6f}), Color32{26, 26, 26, 255}))
        << "background elsewhere";
}

TEST_F(BoardFrame, TheButtonCoversThe3DFrameAndItsGlyphsStayInsideIt) {
    FrameImage img = F.Draw();
    ASSERT_FALSE(img.Empty());
    const Color32 button = Color32::From(ButtonColor);

    Rect rect = Play->GetComponent<RectTransform>()->WorldRect();
    // The button is centred across 270 px, and 150 below the middle of 480: 135 and 240 - 150 =
    // 90.
    EXPECT_NEAR(rect.X + rect.Width / 2, 135.0f, 0.5f);
    EXPECT_NEAR(rect.Y + rect.Height / 2, 90.0f, 0.5f);
    // Six pixels in from the corner is past the edge and still clear of the label.
    EXPECT_TRUE(
        RenderTest::Near(img.AtScreen(static_cast<int>(rect.X) + 6, static_cast<int>(rect.Y) + 6), button));
    // The box under the button's left end does not show through.
    auto under = ScreenOf(HiddenBox->GetTransform().Position());
    // If the box were not beneath the button, the next check would say nothing about covering.
    ASSERT_TRUE(rect.Contains(static_cast<float>(under.x), static_cast<float>(under.y)));
    EXPECT_TRUE(RenderTest::Near(img.AtScreen(under.x, under.y), button));

    auto* label = Play->GetComponentInChildren<Text>();
    ASSERT_NE(label, nullptr);
    const TextInfo& info = label->GetTextInfo();
    ASSERT_EQ(info.VisibleCount, 4);
    // Glyph corners are in the label's own space; this matrix brings them into the pixels that
    // rect and AtScreen use.
    glm::mat4 m = label->GetTransform().LocalToWorldMatrix();
    int darkPixels = 0;
    for (const auto& ch : info.Characters) {
        ASSERT_TRUE(ch.IsVisible);
        for (auto& v : ch.Vertices) {
            glm::vec4 w = m * glm::vec4(v, 0, 1);
            EXPECT_TRUE(rect.Contains(w.x, w.y)) << "glyph corner outside the button";
        }
        // Corners 0 and 2 are opposite ones, lowest and highest in both x and y, so they bound the
        // pixels scanned below.
        glm::vec4 a = m * glm::vec4(ch.Vertices[0], 0, 1), b = m * glm::vec4(ch.Vertices[2], 0, 1);
        // Each pixel darker than 150 adds one. The yellow of the button has to stay above that, or
        // the count would pass without any glyphs.
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                darkPixels += Brightness(img.AtScreen(x, y)) < 150;
    }
    EXPECT_GT(darkPixels, 60) << "the label's glyphs are drawn";
    // Glyphs advance left to right on one baseline.
    for (size_t i = 1; i < info.Characters.size(); ++i) {
        // Corner 0 is on the left side of a glyph, so a strict increase means no two letters start
        // at the same place.
        EXPECT_GT(info.Characters[i].Vertices[0].x, info.Characters[i - 1].Vertices[0].x);
        EXPECT_EQ(info.Characters[i].Baseline, info.Characters[0].Baseline);
    }
}

TEST_F(BoardFrame, InactiveDisabledAndMaskedOutRenderersAreNotDrawn) {
    Sphere->SetActive(false);
    Box->GetComponent<MeshRenderer>()->SetEnabled(false);
    HiddenBox->SetLayer(3);
    // Clears just the bit of layer 3, so the rope and everything else on other layers remain
    // visible.
    Cam->CullingMask = ~Layers::Mask(3);
    // The button has to go as well: it covers HiddenBox, and its yellow would be read there
    // instead of the background.
    Play->GetGameObject().SetActive(false);
    FrameImage img = F.Draw();
    const Color32 bg{26, 26, 26, 255};
    EXPECT_TRUE(RenderTest::Near(At(img, Sphere->GetTransform().Position()), bg));
    EXPECT_TRUE(RenderTest::Near(At(img, Box->GetTransform().Position()), bg));
    EXPECT_TRUE(RenderTest::Near(At(img, HiddenBox->GetTransform().Position()), bg));
    // Without this, a frame in which nothing was drawn at all would pass the three checks above.
    EXPECT_EQ(Dominant(At(img, TubeMiddle)), 1) << "the rope is still drawn";
}

TEST_F(BoardFrame, MaterialColourChangesShowInTheNextFrame) {
    // The sphere starts out red, so green as the strongest channel can come only from this edit to
    // its own material.
    Sphere->GetComponent<MeshRenderer>()->GetMaterial().SetColor("_Color", Color(0.1f, 0.9f, 0.1f, 1));
    FrameImage img = F.Draw();
    EXPECT_EQ(Dominant(At(img, Sphere->GetTransform().Position())), 1);
}

} // namespace
