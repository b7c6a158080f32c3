/*
 * Drives rigid bodies through a headless runtime in frames of fixed length and compares their
 * motion with results worked out by hand. Bodies come from AddBody, are pushed or configured, and
 * are then advanced with Run. Run returns the elapsed time, so most expected values are formulas
 * in that time, not fixed numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include <glm/gtc/constants.hpp>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

class RigidbodyMotion : public ::testing::Test {
protected:
    Rigidbody* AddBody(const glm::vec3& position = glm::vec3(0.0f)) {
        auto* obj = GameObject::Create("body");
        obj->GetTransform().SetPosition(position);
        return obj->AddComponent<Rigidbody>();
    }
    // Seconds of frame time the bodies have been stepped by after `frames` frames.
    float Run(int frames) {
        h.RunFrames(frames);
        return static_cast<float>(frames) * h.FrameSeconds();
    }
    static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
        EXPECT_NEAR(actual.x, expected.x, tolerance);
        EXPECT_NEAR(actual.y, expected.y, tolerance);
        EXPECT_NEAR(actual.z, expected.z, tolerance);
    }
    TestSupport::Harness h;
};

TEST_F(RigidbodyMotion, AnImpulseThenGravityFollowTheBallisticPath) {
    auto* body = AddBody({1, 0, 0});
    body->SetMass(2);
    body->AddForce({2, 14, 0}, ForceMode::Impulse);
    // An impulse changes the velocity at once by impulse / mass, before any frame runs: {2, 14, 0}
    // / 2 = {1, 7, 0}.
    ExpectNear(body->Velocity(), {1, 7, 0});
    float t = Run(60);
    const float g = -9.81f;
    // The 0.5 * g * t² term needs each step to move by the mean of its old and new velocity.
    // Moving by the new velocity alone would drift by about 0.08 units over this second, far
    // outside the tolerance.
    ExpectNear(body->GetTransform().Position(), {1 + t, 7 * t + 0.5f * g * t * t, 0}, 1e-3f);
    ExpectNear(body->Velocity(), {1, 7 + g * t, 0}, 1e-3f);
}

TEST_F(RigidbodyMotion, AForceActsOverOneStepOnly) {
    auto* body = AddBody();
    body->SetUseGravity(false);
    body->SetMass(2);
    body->AddForce({6, 0, 0}); // 3 units/s² for one step
    float dt = Run(1);
    EXPECT_NEAR(body->Velocity().x, 3 * dt, 1e-6f);
    EXPECT_NEAR(body->GetTransform().Position().x, 1.5f * dt * dt, 1e-7f);
    Run(10);
    // Ten more frames leave the velocity alone: the force was dropped after its one step, and no
    // drag is applied by default.
    EXPECT_NEAR(body->Velocity().x, 3 * dt, 1e-6f);
}

TEST_F(RigidbodyMotion, ATorqueImpulseSpinsTheBodyAboutItsAxis) {
    auto* body = AddBody();
    body->SetUseGravity(false);
    body->AddTorque({0, glm::pi<float>(), 0}, ForceMode::Impulse); // half a turn per second
    Run(30);
    // 30 frames are half a second, so half a turn per second gives a quarter turn, from +z to +x.
    // The next 30 complete the half turn to -z.
    ExpectNear(body->GetTransform().Forward(), {1, 0, 0});
    Run(30);
    ExpectNear(body->GetTransform().Forward(), {0, 0, -1});
    ExpectNear(body->GetTransform().Position(), {0, 0, 0});
}

TEST_F(RigidbodyMotion, AKinematicBodyStaysWhereItIsPutAndIgnoresForces) {
    auto* body = AddBody({0, 1, 0});
    body->SetIsKinematic(true);
    // Knocks on a kinematic body are dropped, not saved up for later.
    body->AddForce({0, 5, 0}, ForceMode::Impulse);
    body->AddTorque({1, 0, 0}, ForceMode::Impulse);
    Run(30);
    ExpectNear(body->GetTransform().Position(), {0, 1, 0});
    EXPECT_EQ(body->AngularVelocity(), glm::vec3(0.0f));

    // Knocked, then made kinematic again: it stops, and a later knock starts from rest.
    body->SetIsKinematic(false);
    body->AddForce({0, 5, 0}, ForceMode::Impulse);
    body->AddTorque({1, 0, 0}, ForceMode::Impulse);
    Run(10);
    body->SetIsKinematic(true);
    glm::vec3 stopped = body->GetTransform().Position();
    Run(10);
    ExpectNear(body->GetTransform().Position(), stopped);
    body->SetIsKinematic(false);
    body->SetUseGravity(false);
    body->AddForce({0, 5, 0}, ForceMode::Impulse);
    // Speed left from the first knock would show here: 5 minus ten frames of gravity is about 3.4,
    // which would make this 8.4.
    ExpectNear(body->Velocity(), {0, 5, 0});
    ExpectNear(body->AngularVelocity(), {0, 0, 0});
}

TEST_F(RigidbodyMotion, BadInputIsRefusedAndADisabledBodyDoesNotMove) {
    auto* body = AddBody();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    body->SetMass(0);
    body->SetMass(nan);
    EXPECT_EQ(body->Mass(), 1.0f);
    body->AddForce({nan, 0, 0}, ForceMode::Impulse);
    body->AddTorque({0, std::numeric_limits<float>::infinity(), 0});
    body->SetVelocity({0, nan, 0});
    // NaN compares unequal to everything, so this exact check also fails if one slipped into the
    // velocity.
    EXPECT_EQ(body->Velocity(), glm::vec3(0.0f));

    body->SetEnabled(false);
    Run(10);
    EXPECT_EQ(body->GetTransform().Position(), glm::vec3(0.0f));
    body->SetEnabled(true);
    Run(1);
    EXPECT_LT(body->GetTransform().Position().y, 0.0f);
    // The infinite torque was added as a force, which acts only when a step runs, so its refusal
    // can be seen only after this frame.
    EXPECT_TRUE(std::isfinite(body->GetTransform().Rotation().w));
}

} // namespace
