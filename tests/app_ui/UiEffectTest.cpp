/*
 * Exercises the UI effect components on a live engine: a gradient tinting and cutting a mesh, text
 * bent along a curve, a dissolve value driven over time, and mesh normals blended across edges.
 * The shared fixture starts the UI system, an empty scene and a canvas before each test. The
 * gradient and the dissolve are driven directly through ModifyMesh and Step, while the text warp
 * and the normals do their work during frames run by the harness. Tests that change a setting on
 * those two therefore run a frame before they look at the result.
 */
#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "app/ui/effect/DissolveScript.h"
#include "app/ui/effect/GradientImage.h"
#include "app/ui/effect/SmoothNormals.h"
#include "app/ui/effect/WarpTextEffect.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshShapes.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/Harness.h"

using namespace Shared::UI;

namespace {

class UiEffects : public ::testing::Test {
protected:
    // The harness is a member, so it is fully built before this body runs. The scene has to be
    // loaded before the canvas is created in it.
    UiEffects() {
        h.Runtime().GetSystem<Engine::UiSystem>();
        h.LoadScene("Ui", [](Engine::Scene&) {});
        canvas = Engine::UiFactory::CreateCanvas("Canvas", 0, {540, 960});
    }
    TestSupport::Harness h;
    Engine::GameObject* canvas = nullptr;
};

// The v coordinate runs against y: it is 1 at y 0 and 0 at y h. A cut halfway up therefore has v
// 0.5 whichever end it is measured from.
Engine::UiMesh Quad(float w, float h) {
    Engine::UiMesh m;
    m.AddQuad({{0, 0}, {0, 1}}, {{0, h}, {0, 0}}, {{w, h}, {1, 0}}, {{w, 0}, {1, 1}});
    return m;
}

TEST_F(UiEffects, GradientCutsAQuadOnlyAtKeysInsideIt) {
    auto* effect = canvas->AddComponent<GradientImage>();
    effect->_gradient.ColorKeys = {{Engine::Colors::Red, 0.0f}, {Engine::Colors::Blue, 1.0f}};
    Engine::UiMesh plain = Quad(100, 200);
    effect->ModifyMesh(plain);
    // An uncut quad is two triangles of three vertices each.
    ASSERT_EQ(plain.Vertices.size(), 6u) << "keys at the ends cut nothing";
    EXPECT_EQ(plain.Vertices[0].Tint, Engine::Colors::Red);
    EXPECT_EQ(plain.Vertices[1].Tint, Engine::Colors::Blue);

    // A green key at the middle: two halves along y, the cut at y 100 painted green, its uv halfway.
    effect->_gradient.ColorKeys.insert(effect->_gradient.ColorKeys.begin() + 1,
                                       {Engine::Colors::Green, 0.5f});
    // A fresh quad is needed because ModifyMesh changes the mesh in place.
    Engine::UiMesh cut = Quad(100, 200);
    effect->ModifyMesh(cut);
    ASSERT_EQ(cut.Vertices.size(), 12u);
    int onCut = 0;
    for (const auto& v : cut.Vertices)
        if (v.Position.y == 100.0f) {
            ++onCut;
            EXPECT_EQ(v.Tint, Engine::Colors::Green);
            EXPECT_FLOAT_EQ(v.Uv.y, 0.5f);
        }
    // Each half has three of its six vertices on the cut, two from one triangle and one from the
    // other, so both halves give 6.
    EXPECT_EQ(onCut, 6);

    effect->_axis = Engine::RectAxis::Horizontal;
    Engine::UiMesh across = Quad(100, 200);
    effect->ModifyMesh(across);
    ASSERT_EQ(across.Vertices.size(), 12u);
    // Vertices 0 to 5 are the first block and 6 to 11 the second. The key at 0.5 of the width 100
    // puts the cut at x 50.
    EXPECT_EQ(across.Vertices[6].Position.x, 50.0f) << "the new block starts at the cut";
    EXPECT_EQ(across.Vertices[8].Position.x, 100.0f) << "and reaches the far edge";
}

TEST_F(UiEffects, WarpLiftsTheMiddleOfALineAndKeepsWorkingAfterAnEmptyText) {
    auto* text = Engine::UiFactory::CreateText("Title", &canvas->GetTransform(), "ABCDEFG", 40, {500, 80});
    auto* warp = text->GetGameObject().AddComponent<WarpTextEffect>();
    h.RunFrames(1);
    // Averages corners 0 and 3 so that a glyph's tilt cancels out and only its height above the
    // baseline remains.
    auto lift = [&](int i) {
        const auto& c = text->GetTextInfo().Characters[static_cast<size_t>(i)];
        return (c.Vertices[0].y + c.Vertices[3].y) / 2.0f - c.Baseline;
    };
    auto& chars = text->EditTextInfo().Characters;
    ASSERT_EQ(chars.size(), 7u);
    // Index 3 is the middle of the seven letters, where the lift is greatest.
    EXPECT_GT(lift(3), 40.0f) << "the curve peaks mid-line (scaled by 50)";
    EXPECT_LT(lift(0), lift(3));
    // The first glyph turns up the slope: its right edge sits higher than its left.
    EXPECT_GT(chars[0].Vertices[2].y, chars[0].Vertices[1].y);

    // With no characters there is nothing to bend, yet the update flag must still be released.
    text->SetText("");
    text->GetTextInfo();
    EXPECT_FALSE(warp->isForceUpdatingMesh);
    text->SetText("HELLO");
    text->GetTextInfo();
    h.RunFrames(1);
    EXPECT_GT(lift(2), 40.0f) << "bent again after the empty text";

    warp->SetEnabled(false);
    // The average of corners 0 and 3 equals corner 0 alone only when the glyph has no tilt.
    EXPECT_NEAR(
        lift(2),
        (text->GetTextInfo().Characters[2].Vertices[0].y - text->GetTextInfo().Characters[2].Baseline), 1e-3);
    EXPECT_LT(std::abs(lift(2)), 40.0f) << "flat again";
}

TEST_F(UiEffects, DissolveReachesItsEndValueWhenItsTimeIsUp) {
    auto* root = Engine::GameObject::Create("Ghost");
    auto* child = Engine::GameObject::Create("Body", &root->GetTransform());
    auto* renderer = child->AddComponent<Engine::MeshRenderer>();
    auto* dissolve = root->AddComponent<DissolveScript>();
    dissolve->startDissolveValue = 0.0f;
    dissolve->endDissolveValue = 1.0f;
    dissolve->delay = 1.0f;
    // The frame lets the component on the root find the renderer on its child.
    h.RunFrames(1);
    ASSERT_EQ(dissolve->mesh.size(), 1u);
    dissolve->SetEnabled(false);
    // No frame runs from here on, so time moves only through the explicit Step calls.
    dissolve->LaunchDissolve();
    dissolve->Step(0.5f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial().GetFloat("_Dissolve"), 0.5f);
    // The steps add up to 1.2, past the delay of 1.0, so the value must stop at the end value and
    // not overshoot to 1.2.
    dissolve->Step(0.7f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial().GetFloat("_Dissolve"), 1.0f);
    EXPECT_FALSE(dissolve->action);
    // A value the finished effect would not write itself, so any further write would show.
    renderer->GetMaterial().SetFloat("_Dissolve", 0.25f);
    dissolve->Step(0.1f);
    EXPECT_FLOAT_EQ(renderer->GetMaterial().GetFloat("_Dissolve"), 0.25f) << "idle once done";
}

TEST_F(UiEffects, SmoothNormalsBlendsOnlyEdgesFlatterThanTheAngle) {
    auto box = std::make_shared<Engine::Mesh>(Engine::MeshShapes::Box());
    auto* obj = Engine::GameObject::Create("Box");
    auto* filter = obj->AddComponent<Engine::MeshFilter>();
    filter->SetSharedMesh(box);
    auto* smooth = obj->AddComponent<SmoothNormals>();
    smooth->angle = 60.0f;
    h.RunFrames(1);
    ASSERT_NE(filter->SharedMesh(), box) << "works on a copy";
    // An axis-aligned unit normal has components summing to 1. Blending two faces would give about
    // 1.41, three about 1.73.
    for (const auto& n : filter->SharedMesh()->Normals)
        EXPECT_NEAR(std::abs(n.x) + std::abs(n.y) + std::abs(n.z), 1.0f, 1e-4) << "90 degree edges stay hard";

    // Now 90 degrees is below the limit, so the three faces at a corner blend into (±1, ±1,
    // ±1)/√3, which is also the direction from the box's centre to that corner.
    smooth->angle = 120.0f;
    h.RunFrames(1);
    const auto& mesh = *filter->SharedMesh();
    ASSERT_FALSE(mesh.Normals.empty());
    for (size_t i = 0; i < mesh.Vertices.size(); ++i) {
        glm::vec3 corner = glm::normalize(mesh.Vertices[i]);
        EXPECT_NEAR(glm::dot(mesh.Normals[i], corner), 1.0f, 1e-3) << "a corner shares one averaged normal";
    }

    // Removing the component must put back the very same mesh object, not an equal copy.
    Engine::GameObject::Destroy(smooth);
    h.RunFrames(1);
    EXPECT_EQ(filter->SharedMesh(), box);
    EXPECT_THROW(SmoothNormals::CopyMesh(nullptr, box.get()), std::invalid_argument);
    try {
        SmoothNormals::CopyMesh(box.get(), nullptr);
    } catch (const std::invalid_argument& e) {
        // The message is the name of the argument that was null.
        EXPECT_STREQ(e.what(), "destination");
    }
}

} // namespace
