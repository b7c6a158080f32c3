/*
 * Checks the state behind visual effects without looking at pixels: material properties and their
 * copies, particle counts and positions, and recorded trail points. Material tests read their
 * results straight after each call. Particle and trail tests advance time in 0.1 s frames, so a
 * frame count divided by ten is the elapsed seconds.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Primitives.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

TEST(MaterialState, NamedColoursAreKeptPerPropertyAndMissingOnesReadAsClearBlack) {
    Material m("Ball", "_DiffuseColor", Color(1, 0, 0, 1));
    EXPECT_TRUE(m.HasProperty("_DiffuseColor"));
    EXPECT_FALSE(m.HasProperty("_Color"));
    // Reading a missing colour is no error, so only HasProperty can tell it from a stored clear
    // black.
    EXPECT_EQ(m.GetColor("_Color"), Color(0.0f));
    m.SetColor("_EmissionColor", Color(0.2f, 0.2f, 0.2f, 1));
    m.SetFloat("_Dissolve", 0.5f);
    EXPECT_TRUE(m.HasProperty("_EmissionColor"));
    EXPECT_EQ(m.GetFloat("_Dissolve"), 0.5f);
    // The main colour is still found under _DiffuseColor after a second colour has been added.
    EXPECT_EQ(m.MainColor(), Color(1, 0, 0, 1));
}

TEST(MaterialState, ARendererEditsItsOwnCopyAndLeavesTheSharedMaterialAlone) {
    TestSupport::Harness H;
    auto shared = std::make_shared<Material>("Shared", "_Color", Colors::White);
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    // The first call gives this renderer a private copy, which it draws with from then on; b keeps
    // drawing the shared material.
    Material& own = a->GetMaterial();
    own.SetColor("_Color", Colors::Red);
    EXPECT_TRUE(a->HasOwnMaterial());
    EXPECT_EQ(&own, &a->GetMaterial()) << "the copy is made once";
    EXPECT_EQ(shared->GetColor("_Color"), Colors::White);
    EXPECT_EQ(b->DrawMaterial().GetColor("_Color"), Colors::White);
    EXPECT_EQ(a->DrawMaterial().GetColor("_Color"), Colors::Red);
}

TEST(MaterialState, TheLibraryHandsOutCopiesAndRefusesUnknownOrUnsafePaths) {
    TestSupport::Harness H;
    auto& lib = H.Runtime().GetSystem<MaterialLibrary>();
    lib.Register("Materials/AddColor", Material("AddColor", "_MainColor", Colors::Black));
    // A path that climbs out with ".." is dropped at registration, as the Has check at the end
    // confirms.
    lib.Register("../escape", Material());
    auto first = lib.LoadCopy("Materials/AddColor");
    ASSERT_NE(first, nullptr);
    first->SetColor("_MainColor", Colors::Red);
    // Painting the first copy red must not reach the stored material, so a second load is still
    // black.
    EXPECT_EQ(lib.LoadCopy("Materials/AddColor")->GetColor("_MainColor"), Colors::Black);
    EXPECT_EQ(lib.LoadCopy("Materials/Missing"), nullptr);
    EXPECT_FALSE(lib.Has("../escape"));
}

class Particles : public ::testing::Test {
protected:
    TestSupport::Harness H{0.1f};
    ParticleSystem* P = nullptr;
    void SetUp() override {
        auto* go = GameObject::Create("Burst");
        go->GetTransform().SetPosition({1, 2, 3});
        P = go->AddComponent<ParticleSystem>();
        P->Burst = 5;
        // 0.45 s falls between the fourth and fifth frame, so rounding in the summed frame times
        // cannot change which frame the particles die in. It also exceeds Duration, so a run
        // outlasts its emitting time.
        P->StartLifetime = 0.45f;
        P->Duration = 0.3f;
    }
};

TEST_F(Particles, PlayBurstsFromTheObjectAndTheRunEndsWhenTheLastParticleDies) {
    EXPECT_FALSE(P->IsPlaying());
    P->Play();
    EXPECT_TRUE(P->IsPlaying());
    // The burst happens inside Play, before any frame, so every particle is still at the object's
    // position.
    ASSERT_EQ(P->ParticleCount(), 5);
    for (auto& p : P->Particles())
        EXPECT_NEAR(glm::length(p.Position - glm::vec3(1, 2, 3)), 0.0f, 1e-5f);
    H.RunFrames(2);
    EXPECT_EQ(P->ParticleCount(), 5);
    // Two frames at constant speed: each particle has covered StartSpeed * 0.2 s, with no pull or
    // slowing by default.
    for (auto& p : P->Particles())
        EXPECT_NEAR(glm::length(p.Position - glm::vec3(1, 2, 3)), P->StartSpeed * 0.2f, 1e-4f)
            << "flies outward";
    H.RunFrames(3); // 0.5 s: past the lifetime
    EXPECT_EQ(P->ParticleCount(), 0);
    EXPECT_FALSE(P->IsPlaying());
}

TEST_F(Particles, EmitWorksWhileStoppedAndStopCanClear) {
    P->Emit(3);
    EXPECT_EQ(P->ParticleCount(), 3);
    EXPECT_FALSE(P->IsPlaying());
    P->Play();
    // Play adds its burst of 5 to the 3 already in flight and does not clear them.
    EXPECT_EQ(P->ParticleCount(), 8);
    P->Stop();
    EXPECT_FALSE(P->IsPlaying());
    EXPECT_EQ(P->ParticleCount(), 8) << "particles in flight live on";
    P->Stop(true);
    EXPECT_EQ(P->ParticleCount(), 0);
}

TEST_F(Particles, ALoopingRunBurstsAgainEachDurationAndCapsItsParticles) {
    P->Looping = true;
    // Nothing dies within this test, so the count shows only the bursts and the cap.
    P->StartLifetime = 10.0f;
    P->MaxParticles = 12;
    P->Play();
    H.RunFrames(4); // 0.4 s: a second burst at 0.3 s
    EXPECT_EQ(P->ParticleCount(), 10);
    H.RunFrames(3);
    // The third burst, at 0.6 s, would make 15 particles; the cap lets just 2 of its 5 in.
    EXPECT_EQ(P->ParticleCount(), 12);
    EXPECT_TRUE(P->IsPlaying());
}

TEST(Trail, RecordsTheMovingObjectAndForgetsPointsOlderThanItsTime) {
    TestSupport::Harness H(0.1f);
    auto* go = GameObject::Create("Ball");
    auto* trail = go->AddComponent<TrailRenderer>();
    trail->Time = 0.25f;
    for (int i = 0; i < 2; ++i) {
        go->GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        H.RunFrames(1);
    }
    ASSERT_EQ(trail->Points().size(), 2u);
    H.RunFrames(1); // not moved: no new point
    EXPECT_EQ(trail->Points().size(), 2u);
    // This stops new points only; old ones keep ageing. Two frames on, the newer point is about
    // 0.3 s old, past the 0.25 s limit.
    trail->Emitting = false;
    H.RunFrames(2);
    EXPECT_TRUE(trail->Points().empty());
    trail->Emitting = true;
    H.RunFrames(1);
    // Clear empties the trail at once, without waiting for a frame or for points to age.
    trail->Clear();
    EXPECT_TRUE(trail->Points().empty());
}

} // namespace
