/*
 * Checks that a camera's conversions between world, screen, viewport and rays agree with one
 * another, for several poses in both projections. The parameterised tests only compare a
 * conversion with its inverse, so a consistent mirror or scale error could pass them. The board
 * view tests therefore pin absolute pixels, axis directions and the sign of the depth.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

// One camera setup per test run; Euler is in degrees, and Name labels failures and becomes part of
// the test's name.
struct Pose {
    const char* Name;
    bool Orthographic;
    glm::vec3 Position;
    glm::vec3 Euler;
};

class CameraProjection : public ::testing::TestWithParam<Pose> {
protected:
    TestSupport::Harness H;
    Camera* Cam = nullptr;
    void SetUp() override {
        // The sample points and the viewport scaling below assume this 540 x 960 size, so they
        // must change together.
        H.Runtime().App().SetScreenSize(540, 960);
        auto* go = GameObject::Create("Camera");
        go->GetTransform().SetPosition(GetParam().Position);
        go->GetTransform().SetEulerAngles(GetParam().Euler);
        Cam = go->AddComponent<Camera>();
        Cam->Orthographic = GetParam().Orthographic;
        Cam->OrthographicSize = 6.0f;
        Cam->FieldOfView = 50.0f;
    }
};

TEST_P(CameraProjection, ScreenRaysPassThroughThePointsThatProjectBackOntoThem) {
    // The centre, two opposite corners and two lopsided points. The centre alone would survive a
    // flipped axis, while (37, 811) would not.
    for (glm::vec2 p : {glm::vec2(270, 480), glm::vec2(0, 0), glm::vec2(540, 960), glm::vec2(37, 811),
                        glm::vec2(500, 12)}) {
        Ray ray = Cam->ScreenPointToRay(p);
        EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
        // Several distances along the ray: a ray from a wrong origin or in a wrong direction could
        // still cross the right line at one depth.
        for (float d : {0.5f, 3.0f, 25.0f}) {
            glm::vec3 s = Cam->WorldToScreenPoint(ray.Origin + ray.Direction * d);
            EXPECT_NEAR(s.x, p.x, 1e-2f) << GetParam().Name;
            EXPECT_NEAR(s.y, p.y, 1e-2f) << GetParam().Name;
            EXPECT_GT(s.z, 0.0f);
        }
    }
}

TEST_P(CameraProjection, ScreenToWorldUndoesWorldToScreen) {
    for (glm::vec3 w :
         {glm::vec3(0, 0, 0), glm::vec3(1.5f, 0, 2), glm::vec3(-3, 0.5f, -1), glm::vec3(4, 0, 9)}) {
        glm::vec3 s = Cam->WorldToScreenPoint(w);
        // A point level with or behind the camera has no usable screen position, so no round trip
        // is asked of it.
        if (s.z <= 0)
            continue;
        // The z of s carries the depth, which picks one point out of all those that share the
        // pixel.
        glm::vec3 back = Cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(glm::length(back - w), 0.0f, 1e-3f) << GetParam().Name;
        glm::vec3 vp = Cam->WorldToViewportPoint(w);
        // Viewport coordinates run from 0 to 1 across the screen, so x times the width gives
        // pixels.
        EXPECT_NEAR(vp.x * 540.0f, s.x, 1e-2f);
        EXPECT_NEAR(glm::length(Cam->ViewportToWorldPoint(vp) - w), 0.0f, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraProjection,
                         ::testing::Values(Pose{"top-down ortho", true, {4.5f, 12, 6}, {90, 0, 0}},
                                           Pose{"top-down perspective", false, {4.5f, 12, 6}, {90, 0, 0}},
                                           Pose{"tilted perspective", false, {2, 8, -6}, {55, 20, 5}},
                                           Pose{"tilted ortho", true, {-1, 5, -3}, {35, -30, 0}}),
                         [](const auto& info) {
                             std::string n = info.param.Name;
                             // GoogleTest accepts only letters, digits and underscores here, so
                             // "top-down ortho" becomes "top_down_ortho". Names must stay distinct
                             // after this replacement.
                             for (auto& c : n)
                                 if (!isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

TEST(CameraBoardView, TopDownShowsPlusXRightAndPlusZUpTheScreen) {
    TestSupport::Harness H;
    H.Runtime().App().SetScreenSize(540, 960);
    auto* go = GameObject::Create("Camera");
    go->GetTransform().SetPosition({4.5f, 20, 5});
    go->GetTransform().SetEulerAngles({90, 0, 0});
    auto* cam = go->AddComponent<Camera>();
    cam->Orthographic = true;
    cam->OrthographicSize = 8;
    // The point straight below the camera lands mid-screen, 540 / 2 and 960 / 2, with the camera's
    // height of 20 as its depth.
    glm::vec3 centre = cam->WorldToScreenPoint({4.5f, 0, 5});
    EXPECT_NEAR(centre.x, 270, 1e-3f);
    EXPECT_NEAR(centre.y, 480, 1e-3f);
    EXPECT_NEAR(centre.z, 20, 1e-3f);
    glm::vec3 right = cam->WorldToScreenPoint({5.5f, 0, 5});
    glm::vec3 up = cam->WorldToScreenPoint({4.5f, 0, 6});
    // OrthographicSize is half the visible height: 8 gives 16 units over 960 px, so 60 px per unit
    // on both axes.
    EXPECT_NEAR(right.x - centre.x, 60.0f, 1e-3f) << "960 px show 16 units";
    EXPECT_NEAR(right.y, centre.y, 1e-3f);
    EXPECT_NEAR(up.y - centre.y, 60.0f, 1e-3f);
    EXPECT_NEAR(up.x, centre.x, 1e-3f);
    EXPECT_EQ(Camera::Main(), cam);
    go->SetActive(false);
    // An inactive object's camera does not count as the main one, and there is no other to take
    // its place.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraBoardView, PointsBehindAPerspectiveCameraHaveNoScreenDepth) {
    TestSupport::Harness H;
    auto* go = GameObject::Create("Camera");
    auto* cam = go->AddComponent<Camera>();
    // Left at its default pose, the camera sits at the origin and looks along +z.
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -3}).z, 0.0f);
    EXPECT_GT(cam->WorldToScreenPoint({0, 0, 3}).z, 0.0f);
}

} // namespace
