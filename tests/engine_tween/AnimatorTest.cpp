/*
 * Steps an Animator through simulated frames and reads back the state and normalized time of a
 * layer. Time is counted in lengths of the state, so 0.1 s in a state of 0.5 s adds 0.2. Play
 * picks the state, frames advance it, and GetCurrentAnimatorStateInfo reports the result.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    TestSupport::Harness h{0.1f};
    Animator* MakeAnimator() {
        auto* obj = GameObject::Create("anim");
        auto* a = obj->AddComponent<Animator>();
        a->AddState("Idle", 1.0f, true);
        a->AddState("Show", 0.5f);
        a->AddState("Pop", 0.0f);
        return a;
    }
    static float Time(const Animator* a, int layer = 0) {
        return a->GetCurrentAnimatorStateInfo(layer).NormalizedTime;
    }
};

TEST_F(AnimatorTest, NonLoopingStatesEndAndLoopingOnesCountOn) {
    Animator* a = MakeAnimator();
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle")); // the first state is the default
    // 16 frames of 0.1 s over a length of 1 s: a looping state keeps its whole loops in the time
    // instead of wrapping to 0.6.
    h.RunFrames(16);
    EXPECT_NEAR(Time(a), 1.6f, 1e-4f);

    a->Play("Pop");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Pop"));
    EXPECT_FLOAT_EQ(Time(a), 0.0f);
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(Time(a), 1.0f); // a state without length ends at the first advance

    a->Play("Show");
    h.RunFrames(4);
    EXPECT_NEAR(Time(a), 0.8f, 1e-4f);
    // Nine frames would make 1.8; a state that doesn't loop stops at 1.
    h.RunFrames(5);
    EXPECT_FLOAT_EQ(Time(a), 1.0f); // held at its end
    const auto info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.ShortNameHash, Animator::StringToHash("Show"));
    EXPECT_EQ(info.FullPathHash, Animator::StringToHash("Base.Show"));
    EXPECT_TRUE(info.IsName("Base.Show"));
    EXPECT_FLOAT_EQ(info.Length, 0.5f);
}

TEST_F(AnimatorTest, PlayKeepsACurrentStateUnlessGivenATime) {
    Animator* a = MakeAnimator();
    a->Play("Show");
    h.RunFrames(2);
    // Without a time, playing the current state again leaves it at 0.2 / 0.5 = 0.4; the call below
    // passes 0 and so rewinds it.
    a->Play("Show");
    EXPECT_NEAR(Time(a), 0.4f, 1e-4f);
    a->Play(Animator::StringToHash("Base.Show"), 0, 0.0f);
    EXPECT_FLOAT_EQ(Time(a), 0.0f);
    a->Play("Missing");
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    a->SetSpeed(2.0f);
    // 0.1 s at double speed over 0.5 s gives 0.4.
    h.RunFrames(1);
    EXPECT_NEAR(Time(a), 0.4f, 1e-4f);
    a->SetEnabled(false);
    h.RunFrames(3);
    EXPECT_NEAR(Time(a), 0.4f, 1e-4f); // a disabled animator holds
}

TEST_F(AnimatorTest, LayersAreFoundByNameAndByState) {
    Animator* a = MakeAnimator();
    const int fx = a->AddLayer("Effects");
    a->AddState("Glow", 0.2f, false, fx);
    EXPECT_EQ(a->GetLayerIndex("Effects"), fx);
    EXPECT_EQ(a->GetLayerIndex("None"), -1);
    a->Play("Glow"); // layer -1: the first layer that has it
    h.RunFrames(2);
    EXPECT_FLOAT_EQ(Time(a, fx), 1.0f);
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(fx).IsName("Effects.Glow"));
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // A layer that doesn't exist yields an info with a zero hash.
    EXPECT_EQ(a->GetCurrentAnimatorStateInfo(7).FullPathHash, 0);
}

} // namespace
