/*
 * Checks the distances, points and normals that ray and sphere casts report against sphere and box
 * colliders. The first test walks a table: each row builds its shape in a fresh runtime, casts at
 * it once and compares the result with the values stored in the row. The second sends 300 sphere
 * casts at a tilted flat box and compares them with a numeric search over the same geometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

// One cast: a ray when Radius is below 0, else a sphere of that radius.
struct Cast {
    float Radius;
    glm::vec3 Origin;
    glm::vec3 Direction;
    float MaxDistance = std::numeric_limits<float>::infinity();
};
struct Expected {
    bool Hit;
    float Distance = 0.0f;
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
};
struct CastCase {
    std::string Name;
    // Kept as a function so that the shape is created when the row runs, inside that row's own
    // runtime, and not while the table is put together.
    std::function<void()> Build;
    Cast What;
    Expected Result;
};

Cast RayFrom(glm::vec3 origin, glm::vec3 dir = {0, 0, 1},
             float maxDistance = std::numeric_limits<float>::infinity()) {
    return {-1.0f, origin, dir, maxDistance};
}
Cast SweepFrom(glm::vec3 origin, glm::vec3 dir = {0, 0, 1},
               float maxDistance = std::numeric_limits<float>::infinity()) {
    // Every sweep in the table has this radius, so a head-on touch comes 0.5 before the surface: a
    // face at z = 4 is met at distance 3.5 from the origin.
    return {0.5f, origin, dir, maxDistance};
}
Expected Hit(float distance, glm::vec3 point, glm::vec3 normal) {
    return {true, distance, point, normal};
}
const Expected kMiss{false};

GameObject* Place(const glm::vec3& position, float yawDegrees = 0.0f,
                  const glm::vec3& scale = glm::vec3(1.0f), Transform* parent = nullptr) {
    auto* obj = GameObject::Create("shape", parent);
    obj->GetTransform().SetLocalPosition(position);
    obj->GetTransform().SetLocalEulerAngles({0.0f, yawDegrees, 0.0f});
    obj->GetTransform().SetLocalScale(scale);
    return obj;
}

std::function<void()> Sphere(glm::vec3 position, float radius, glm::vec3 scale = glm::vec3(1.0f),
                             glm::vec3 center = glm::vec3(0.0f)) {
    // Captured by copy, since the builder runs after these parameters are gone.
    return [=] {
        auto* sphere = Place(position, 0.0f, scale)->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        sphere->SetCenter(center);
    };
}

std::function<void()> Box(glm::vec3 position, glm::vec3 size, float yawDegrees = 0.0f,
                          glm::vec3 scale = glm::vec3(1.0f)) {
    return [=] { Place(position, yawDegrees, scale)->AddComponent<BoxCollider>()->SetSize(size); };
}

// A unit box one unit right of a parent that is stretched twice along x: world centre (2, 0, 0), 2 wide.
void BoxUnderScaledParent() {
    auto* parent = Place({0, 0, 0}, 0.0f, {2, 1, 1});
    Place({1, 0, 0}, 0.0f, glm::vec3(1.0f), &parent->GetTransform())->AddComponent<BoxCollider>();
}

// Sweep distances follow from where the moving centre stands at first touch. Grazing sphere: the
// radii add to 1.5 and the path passes 1 from the centre, so 5 - sqrt(2.25 - 1) = 3.881966. Box
// corner: the path runs 0.3 outside the corner on x and y, so 4 - sqrt(0.25 - 0.18) = 3.735425.
// Box turned 45 degrees: its edge is sqrt(2) before the centre, so 5 - 1.414214 - 0.5 = 3.085786.
std::vector<CastCase> Cases() {
    // A sweep that starts overlapping has no first touch to report: its rows expect distance 0,
    // the start centre as the point and the reversed direction as the normal. The start near the
    // box corner is clear though the gap on each axis is only 0.4, because the distance is sqrt(3
    // * 0.16) = 0.69, above the radius 0.5.
    const glm::vec3 back{0, 0, -1};
    // Scale counts in the world shape. The sphere of radius 0.5 scaled by (1, 2, 1) gets radius 1
    // with its offset centre at z = 1, so the ray from z = -5 meets it at z = 0 after 5. The box
    // scaled 4 along x and turned 90 degrees lies 4 deep along z, so its near face is at 5 - 2 =
    // 3.
    const glm::vec3 right{1, 0, 0};
    // clang-format off
    return {
        {"ray, sphere ahead", Sphere({0, 0, 5}, 1), RayFrom({0, 0, 0}), Hit(4, {0, 0, 4}, back)},
        {"ray, stops exactly at the surface", Sphere({0, 0, 5}, 1), RayFrom({0, 0, 0}, {0, 0, 1}, 4), Hit(4, {0, 0, 4}, back)},
        {"ray, surface beyond max distance", Sphere({0, 0, 5}, 1), RayFrom({0, 0, 0}, {0, 0, 1}, 3.99f), kMiss},
        {"ray, sphere behind", Sphere({0, 0, -5}, 1), RayFrom({0, 0, 0}), kMiss},
        {"ray, passes beside the sphere", Sphere({0, 0, 5}, 1), RayFrom({1.01f, 0, 0}), kMiss},
        {"ray, offset centre, scaled object, long direction", Sphere({2, 0, 0}, 0.5f, {1, 2, 1}, {0, 0, 1}),
         RayFrom({2, 0, -5}, {0, 0, 3}), Hit(5, {2, 0, 0}, back)},
        {"ray, starts inside the sphere", Sphere({0, 0, 0}, 1), RayFrom({0, 0, 0.5f}), kMiss},
        {"ray, face of a box turned 30 degrees", Box({0, 0, 10}, {2, 2, 2}, 30),
         RayFrom({-2.5f, 0, 5.669873f}, {0.5f, 0, 0.8660254f}), Hit(4, {-0.5f, 0, 9.133975f}, {-0.5f, 0, -0.8660254f})},
        {"ray, box turned and stretched", Box({0, 0, 5}, {1, 1, 1}, 90, {4, 1, 1}), RayFrom({0, 0, 0}), Hit(3, {0, 0, 3}, back)},
        {"ray, box under a scaled parent", BoxUnderScaledParent, RayFrom({-5, 0, 0}, right), Hit(6, {1, 0, 0}, -right)},
        {"ray, flat box from the front", Box({0, 0, 3}, {2, 2, 0}), RayFrom({0, 0, 0}), Hit(3, {0, 0, 3}, back)},
        {"ray, flat box from the back", Box({0, 0, 3}, {2, 2, 0}), RayFrom({0, 0, 6}, back), Hit(3, {0, 0, 3}, -back)},
        {"ray, beside a flat box", Box({0, 0, 3}, {2, 2, 0}), RayFrom({1.5f, 0, 0}), kMiss},
        {"ray, starts inside the box", Box({0, 0, 0}, {2, 2, 2}), RayFrom({0.5f, 0, 0}), kMiss},

        {"sphere cast, sphere head on", Sphere({0, 0, 5}, 1), SweepFrom({0, 0, 0}), Hit(3.5f, {0, 0, 4}, back)},
        {"sphere cast, grazing a sphere", Sphere({0, 0, 5}, 1), SweepFrom({1, 0, 0}),
         Hit(3.881966f, {0.6666667f, 0, 4.254644f}, {0.6666667f, 0, -0.745356f})},
        {"sphere cast, box face", Box({0, 0, 5}, {2, 2, 2}), SweepFrom({0, 0, 0}), Hit(3.5f, {0, 0, 4}, back)},
        {"sphere cast, edge of a box turned 45 degrees", Box({0, 0, 5}, {2, 2, 2}, 45), SweepFrom({0, 0, 0}),
         Hit(3.085786f, {0, 0, 3.585786f}, back)},
        {"sphere cast, box corner", Box({0, 0, 5}, {2, 2, 2}), SweepFrom({1.3f, 1.3f, 0}),
         Hit(3.735425f, {1, 1, 4}, {0.6f, 0.6f, -0.5291503f})},
        {"sphere cast, box turned and stretched", Box({0, 0, 5}, {1, 1, 1}, 90, {4, 1, 1}), SweepFrom({0, 0, 0}),
         Hit(2.5f, {0, 0, 3}, back)},
        {"sphere cast, flat box face", Box({0, 0, 3}, {2, 2, 0}), SweepFrom({0, 0, 0}), Hit(2.5f, {0, 0, 3}, back)},
        {"sphere cast, flat box edge", Box({0, 0, 3}, {2, 2, 0}), SweepFrom({1.3f, 0, 0}), Hit(2.6f, {1, 0, 3}, {0.6f, 0, -0.8f})},
        {"sphere cast, passes beside a flat box", Box({0, 0, 3}, {2, 2, 0}), SweepFrom({1.6f, 0, 0}), kMiss},
        {"sphere cast, touching beyond max distance", Sphere({0, 0, 5}, 1), SweepFrom({0, 0, 0}, {0, 0, 1}, 3.4f), kMiss},
        {"sphere cast, starts overlapping a sphere", Sphere({0, 0, 0}, 0.2f), SweepFrom({0, 0, 0.6f}), Hit(0, {0, 0, 0.6f}, back)},
        {"sphere cast, starts inside a box", Box({0, 0, 0}, {2, 2, 2}), SweepFrom({0.3f, 0, 0}, right), Hit(0, {0.3f, 0, 0}, -right)},
        {"sphere cast, starts near a box corner but clear of it", Box({0, 0, 0}, {2, 2, 2}), SweepFrom({1.4f, 1.4f, 1.4f}, -right), kMiss},
        {"sphere cast, starts just clear of a box face", Box({0, 0, 0}, {2, 2, 2}), SweepFrom({0, 0, -1.6f}), Hit(0.1f, {0, 0, -1}, back)},
    };
    // clang-format on
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST(CastTable, DistancesPointsAndNormalsAgainstEachShape) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.Name);
        // A new runtime per row keeps the shapes of earlier rows out of the scene, so the hit
        // count concerns this row's shape alone.
        TestSupport::Harness h;
        c.Build();
        auto& physics = h.Runtime().GetSystem<PhysicsSystem>();
        const Cast& cast = c.What;
        std::vector<RaycastHit> hits =
            cast.Radius < 0
                ? physics.RaycastAll(
                      {.Origin = cast.Origin, .Direction = cast.Direction, .MaxDistance = cast.MaxDistance})
                : physics.SphereCastAll({.Origin = cast.Origin,
                                         .Radius = cast.Radius,
                                         .Direction = cast.Direction,
                                         .MaxDistance = cast.MaxDistance});
        const Expected& e = c.Result;
        // A wrong count ends the whole test here, which keeps hits[0] below from being read on an
        // empty list.
        ASSERT_EQ(hits.size(), e.Hit ? 1u : 0u);
        if (!e.Hit)
            continue;
        EXPECT_NEAR(hits[0].Distance, e.Distance, 1e-4f);
        ExpectNear(hits[0].Point, e.Point, "point");
        ExpectNear(hits[0].Normal, e.Normal, "normal");
    }
}

// The sweep against a box must agree with a numeric search: the distance from the moving centre to the box
// is convex along the path, so its minimum and the first touch are found by ternary search and bisection.
TEST(CastTable, SphereCastAgainstATiltedFlatBoxMatchesANumericSearch) {
    TestSupport::Harness h;
    auto* obj = Place({0.3f, 0.1f, 4});
    obj->GetTransform().SetLocalRotation(glm::quat(glm::radians(glm::vec3(20, 37, -15))));
    auto* box = obj->AddComponent<BoxCollider>();
    box->SetSize({2, 0, 1.5f}); // flat on y
    auto& physics = h.Runtime().GetSystem<PhysicsSystem>();
    const BoxShape shape = box->WorldShape();
    const float radius = 0.4f;
    const float maxDistance = 12.0f;
    // Gap between the sphere's surface and the box at path length t, negative while they overlap.
    // Multiplying by the axes matrix from the right takes the offset's dot product with each box
    // axis, which gives box coordinates; clamping to the half extents gives the nearest box point.
    // With half extents (1, 0, 0.75), local (1.3, 0, 0) clamps to (1, 0, 0) and the gap is 0.3 -
    // 0.4 = -0.1.
    auto gapAt = [&](const glm::vec3& origin, const glm::vec3& dir, float t) {
        glm::vec3 local = (origin + dir * t - shape.Center) * shape.Axes;
        return glm::length(local - glm::clamp(local, -shape.HalfExtents, shape.HalfExtents)) - radius;
    };
    int hitsSeen = 0;
    const int paths = 300;
    for (int i = 0; i < paths; ++i) {
        // Paths fanning across the box and past it: faces, edges, corners and clear misses.
        float a = static_cast<float>(i) * 0.137f;
        glm::vec3 origin(std::sin(a * 3.0f) * 2.5f, std::cos(a * 2.0f) * 2.0f, -2.0f);
        glm::vec3 aim = shape.Center + glm::vec3(std::sin(a * 1.7f), std::cos(a * 1.3f), 0.0f) * 1.4f;
        glm::vec3 dir = glm::normalize(aim - origin);
        float lo = 0.0f;
        float hi = maxDistance;
        for (int k = 0; k < 100; ++k) {
            float m1 = lo + (hi - lo) / 3.0f;
            float m2 = hi - (hi - lo) / 3.0f;
            // The kept part holds the minimum because the gap is convex, and each round leaves two
            // thirds of the range. After 100 rounds the range of 12 has shrunk to what float can
            // tell apart.
            if (gapAt(origin, dir, m1) < gapAt(origin, dir, m2))
                hi = m2;
            else
                lo = m1;
        }
        float closest = lo;
        bool touches = gapAt(origin, dir, closest) <= 0.0f;
        float first = 0.0f;
        if (touches) {
            float a0 = 0.0f;
            float a1 = closest;
            // The start at z = -2 is clear of the box, so a0 stays before the touch and a1 at or
            // after it; halving closes in on the first contact.
            for (int k = 0; k < 60; ++k) {
                float mid = 0.5f * (a0 + a1);
                if (gapAt(origin, dir, mid) > 0.0f)
                    a0 = mid;
                else
                    a1 = mid;
            }
            first = a1;
        }
        auto hits = physics.SphereCastAll(
            {.Origin = origin, .Radius = radius, .Direction = dir, .MaxDistance = maxDistance});
        SCOPED_TRACE(i);
        // Paths that only just graze the box may fall either way.
        if (std::abs(gapAt(origin, dir, closest)) < 1e-4f)
            continue;
        ASSERT_EQ(hits.size(), touches ? 1u : 0u);
        if (!touches)
            continue;
        ++hitsSeen;
        EXPECT_NEAR(hits[0].Distance, first, 1e-3f);
        glm::vec3 centre = origin + dir * hits[0].Distance;
        glm::vec3 pointLocal = (hits[0].Point - shape.Center) * shape.Axes;
        EXPECT_LT(glm::length(pointLocal - glm::clamp(pointLocal, -shape.HalfExtents, shape.HalfExtents)),
                  1e-4f)
            << "the point lies on the box";
        // At the touch the centre is one radius from the hit point, and the normal runs from that
        // point to the centre.
        EXPECT_NEAR(glm::length(centre - hits[0].Point), radius, 1e-3f);
        EXPECT_NEAR(glm::dot(hits[0].Normal, glm::normalize(centre - hits[0].Point)), 1.0f, 1e-3f);
    }
    // More than 60 and fewer than 240 of the 300 paths must hit, or the fan would test mostly one
    // outcome.
    EXPECT_GT(hitsSeen, paths / 5);
    EXPECT_LT(hitsSeen, paths * 4 / 5);
}

} // namespace
