/*
 * Checks the rules of physics queries beyond single-shape geometry: which colliders a cast
 * considers, in what order hits come back, and what bad arguments do. The fixture supplies a fresh
 * runtime per test and helpers that add colliders; the tests then cast, usually along +z, and
 * compare names or distances. Scene changes between two casts must show in the next one without a
 * frame in between, while destroyed objects are freed only when the frame ends.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Runtime.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

class PhysicsQuery : public ::testing::Test {
protected:
    PhysicsSystem& Physics() { return h.Runtime().GetSystem<PhysicsSystem>(); }

    SphereCollider* AddSphere(const char* name, const glm::vec3& position, float radius,
                              Transform* parent = nullptr) {
        auto* obj = GameObject::Create(name, parent);
        obj->GetTransform().SetLocalPosition(position);
        auto* sphere = obj->AddComponent<SphereCollider>();
        sphere->SetRadius(radius);
        return sphere;
    }
    BoxCollider* AddBox(const char* name, const glm::vec3& position, const glm::vec3& size) {
        auto* obj = GameObject::Create(name);
        obj->GetTransform().SetLocalPosition(position);
        auto* box = obj->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // Names of what a ray from the origin along +z meets, nearest first.
    std::vector<std::string> AlongZ(std::uint32_t mask = Layers::AllButIgnoreRaycast) {
        std::vector<std::string> names;
        for (auto& hit : Physics().RaycastAll({.Direction = {0, 0, 1}, .LayerMask = mask}))
            names.push_back(hit.Owner().Name());
        return names;
    }
    using Names = std::vector<std::string>;

    TestSupport::Harness h;
};

TEST_F(PhysicsQuery, ARayDoesNotReportWhatItStartsInsideButSeesWhatIsBeyond) {
    AddSphere("around", {0, 0, 0}, 1);
    // Half extents of 1.5 put the origin inside this box as well as inside the sphere.
    AddBox("box around", {0, 0, 0}, {3, 3, 3});
    AddSphere("ahead", {0, 0, 10}, 1);
    auto hits = Physics().RaycastAll({.Direction = {0, 0, 1}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Owner().Name(), "ahead");
    EXPECT_FLOAT_EQ(hits[0].Distance, 9);
}

TEST_F(PhysicsQuery, ASphereCastStartingOverlappedReportsDistanceZeroAtItsCentreFirst) {
    AddSphere("ahead", {0, 0, 10}, 1);
    // Its top is at -0.55 + 0.1 = -0.45, less than the cast's radius of 0.5 below the centre.
    AddBox("under", {0, -0.55f, 0}, {4, 0.2f, 4}); // the cast's sphere dips into it
    auto hits = Physics().SphereCastAll({.Origin = {0, 0, 0}, .Radius = 0.5f, .Direction = {0, 0, 2}});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Owner().Name(), "under");
    EXPECT_EQ(hits[0].Distance, 0.0f);
    EXPECT_EQ(hits[0].Point, glm::vec3(0, 0, 0));
    // The direction passed in has length 2; the normal is still of unit length.
    EXPECT_EQ(hits[0].Normal, glm::vec3(0, 0, -1));
    EXPECT_EQ(hits[1].Owner().Name(), "ahead");
    // 10 minus the sphere's radius 1 and the cast's radius 0.5.
    EXPECT_FLOAT_EQ(hits[1].Distance, 8.5f);
}

TEST_F(PhysicsQuery, HitsComeNearestFirstAndTiesInCreationOrder) {
    AddSphere("far", {0, 0, 20}, 1);
    auto* first = AddSphere("twin created first", {0, 0, 10}, 1);
    auto* second = AddSphere("twin created second", {0, 0, 10}, 1);
    AddBox("near", {0, 0, 5}, {1, 1, 1});
    // Re-enabling the first twin puts it last in the system's list; creation order still decides the tie.
    first->SetEnabled(false);
    first->SetEnabled(true);
    EXPECT_EQ(AlongZ(), (Names{"near", "twin created first", "twin created second", "far"}));

    std::vector<RaycastHit> buffer(5); // stale content is replaced
    // The near box is met at 4.5 and the twins at 9, inside the limit of 9.5; the far sphere at 19
    // is cut off.
    EXPECT_EQ(Physics().RaycastAll({.Direction = {0, 0, 1}, .MaxDistance = 9.5f}, buffer), 3u);
    ASSERT_EQ(buffer.size(), 3u);
    EXPECT_EQ(buffer[1].HitCollider, first);
    EXPECT_EQ(buffer[1].ColliderId, first->InstanceId());
    EXPECT_EQ(buffer[2].HitCollider, second);
    // The radius brings each touch 0.1 closer, which leaves the same three hits and the tie, now
    // at 8.9.
    EXPECT_EQ(Physics().SphereCastAll({.Radius = 0.1f, .Direction = {0, 0, 1}, .MaxDistance = 9.5f}, buffer),
              3u);
    EXPECT_EQ(buffer[1].HitCollider, first);
}

TEST_F(PhysicsQuery, LayerMasksAndTheIgnoreRaycastLayer) {
    AddSphere("default", {0, 0, 5}, 1);
    auto* water = AddSphere("water", {0, 0, 10}, 1);
    water->GetGameObject().SetLayer(Layers::Water);
    auto* solved = AddSphere("solved", {0, 0, 15}, 1);
    EXPECT_EQ(AlongZ(), (Names{"default", "water", "solved"}));

    // Moving an object to the layer casts skip takes it out of the next cast.
    solved->GetGameObject().SetLayer(Layers::IgnoreRaycast);
    EXPECT_EQ(AlongZ(), (Names{"default", "water"}));
    // The layer is skipped because the default mask leaves it out; a mask that names it finds the
    // sphere.
    EXPECT_TRUE(Physics()
                    .SphereCastAll({.Direction = {0, 0, 1}, .LayerMask = Layers::Mask(Layers::IgnoreRaycast)})
                    .size() == 1u);
    EXPECT_EQ(AlongZ(~0u), (Names{"default", "water", "solved"}));
    EXPECT_EQ(AlongZ(Layers::Mask(Layers::Water)), (Names{"water"}));
    EXPECT_EQ(AlongZ(0u), Names{});
}

TEST_F(PhysicsQuery, DisabledInactiveAndDestroyedCollidersAreSkipped) {
    auto* disabled = AddSphere("disabled", {0, 0, 5}, 1);
    auto* parent = GameObject::Create("parent");
    AddSphere("child of inactive", {0, 0, 10}, 1, &parent->GetTransform());
    auto* doomed = AddSphere("doomed", {0, 0, 15}, 1);
    auto* doomedComponent = AddSphere("doomed component", {0, 0, 20}, 1);
    AddSphere("kept", {0, 0, 25}, 1);

    disabled->SetEnabled(false);
    // Switching off the parent has to take out the child's collider, though the child itself was
    // not touched.
    parent->SetActive(false);
    EXPECT_EQ(AlongZ(), (Names{"doomed", "doomed component", "kept"}));

    // Destruction takes effect at the end of the frame, but a doomed collider is never reported again.
    auto doomedRef = RefOf(doomed);
    GameObject::Destroy(&doomed->GetGameObject());
    GameObject::Destroy(doomedComponent);
    EXPECT_EQ(AlongZ(), (Names{"kept"}));
    h.RunFrames(1);
    EXPECT_FALSE(doomedRef);
    EXPECT_EQ(AlongZ(), (Names{"kept"}));
    // Five colliders were added: two are destroyed and two are off, so the system lists one. Those
    // that are off leave the list and come back when switched on.
    EXPECT_EQ(Physics().Colliders().size(), 1u);

    disabled->SetEnabled(true);
    parent->SetActive(true);
    EXPECT_EQ(AlongZ(), (Names{"disabled", "child of inactive", "kept"}));
}

TEST_F(PhysicsQuery, MovesOfTheObjectItsParentsOrTheColliderAreSeenByTheNextCast) {
    auto* parent = GameObject::Create("parent");
    auto* sphere = AddSphere("sphere", {0, 0, 5}, 1, &parent->GetTransform());
    auto distance = [&] {
        auto hits = Physics().RaycastAll({.Direction = {0, 0, 1}});
        // No hit reads as -1, which a real distance cannot be.
        return hits.empty() ? -1.0f : hits[0].Distance;
    };
    EXPECT_FLOAT_EQ(distance(), 4);
    sphere->GetTransform().SetLocalPosition({0, 0, 6});
    EXPECT_FLOAT_EQ(distance(), 5);
    parent->GetTransform().SetLocalPosition({0, 0, 1});
    EXPECT_FLOAT_EQ(distance(), 6);
    parent->GetTransform().SetLocalScale({2, 2, 2}); // centre at 1 + 12, radius 2
    EXPECT_FLOAT_EQ(distance(), 11);
    // The parent's scale of 2 still applies: the world radius becomes 1, so the surface is at 13 -
    // 1 = 12.
    sphere->SetRadius(0.5f);
    EXPECT_FLOAT_EQ(distance(), 12);
    parent->GetTransform().SetLocalEulerAngles({0, 90, 0}); // swings the sphere off to +x
    EXPECT_FLOAT_EQ(distance(), -1);
    sphere->GetTransform().SetParent(nullptr); // keeps its world pose, still off the path
    // The parent no longer carries the sphere, so turning it back must not bring the sphere into
    // the path.
    parent->GetTransform().SetLocalEulerAngles({0, 0, 0});
    EXPECT_FLOAT_EQ(distance(), -1);
    // The world radius of 1 was kept on leaving the parent, so the surface is at 3 - 1 = 2.
    sphere->GetTransform().SetPosition({0, 0, 3});
    EXPECT_FLOAT_EQ(distance(), 2);
}

TEST_F(PhysicsQuery, DegenerateCastsReturnNothing) {
    AddSphere("sphere", {0, 0, 5}, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Zero length, a length just too short, NaN and infinity. With the valid 2e-5 below, the
    // shortest accepted length lies between 9e-6 and 2e-5.
    for (glm::vec3 dir : {glm::vec3(0), glm::vec3(0, 0, 9e-6f), glm::vec3(0, 0, nan), glm::vec3(0, inf, 1)}) {
        EXPECT_TRUE(Physics().RaycastAll({.Direction = dir}).empty());
        EXPECT_TRUE(Physics().SphereCastAll({.Direction = dir}).empty());
    }
    // NaN fails every ordered comparison, so a check for below zero alone would let it through.
    for (float maxDistance : {-1.0f, nan}) {
        EXPECT_TRUE(Physics().RaycastAll({.Direction = {0, 0, 1}, .MaxDistance = maxDistance}).empty());
        EXPECT_TRUE(Physics().SphereCastAll({.Direction = {0, 0, 1}, .MaxDistance = maxDistance}).empty());
    }
    for (float radius : {-0.1f, nan})
        EXPECT_TRUE(Physics().SphereCastAll({.Radius = radius, .Direction = {0, 0, 1}}).empty());
    // A short but valid direction casts as a unit one.
    auto hits = Physics().RaycastAll({.Direction = {0, 0, 2e-5f}});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_FLOAT_EQ(hits[0].Distance, 4);
    // A zero radius is valid, unlike a negative one, and the sweep then finds what a ray would.
    EXPECT_EQ(Physics().SphereCastAll({.Radius = 0, .Direction = {0, 0, 1}}).size(), 1u);
}

} // namespace
