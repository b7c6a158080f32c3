/*
 * Drives the input system through simulated and queued events and checks what it reports frame by
 * frame. Events wait until a frame runs, so the tests act first, then run frames, then read the
 * state. The per-frame lists and flags describe the frame just run, which is why the checks sit
 * between the RunFrames calls.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

class InputFrames : public ::testing::Test {
protected:
    TestSupport::Harness H;
    // Must stay declared after H, because members are initialised in order and this reference
    // comes from H's runtime.
    InputSystem& In = H.Runtime().GetSystem<InputSystem>();
};

TEST_F(InputFrames, ATapGoesDownInOneFrameAndUpInTheNext) {
    In.SimulateTap({10, 20});
    H.RunFrames(1);
    ASSERT_EQ(In.PointerEvents().size(), 1u);
    EXPECT_EQ(In.PointerEvents()[0].Phase, PointerPhase::Down);
    EXPECT_TRUE(In.GetMouseButtonDown());
    ASSERT_EQ(In.TouchCount(), 1);
    EXPECT_EQ(In.Touches()[0].Phase, TouchPhase::Began);
    H.RunFrames(1);
    ASSERT_EQ(In.PointerEvents().size(), 1u);
    EXPECT_EQ(In.PointerEvents()[0].Phase, PointerPhase::Up);
    EXPECT_TRUE(In.GetMouseButtonUp());
    ASSERT_EQ(In.TouchCount(), 1);
    EXPECT_EQ(In.Touches()[0].Phase, TouchPhase::Ended);
    H.RunFrames(1);
    EXPECT_TRUE(In.PointerEvents().empty());
    EXPECT_EQ(In.TouchCount(), 0) << "an ended touch leaves the list the frame after";
}

TEST_F(InputFrames, ADragMovesOneStepAFrameWithItsDelta) {
    // Three steps over 30 units are 10 a frame: down at 0 in the first frame, moves to 10, 20 and
    // 30 in the next three, and up in the fifth.
    In.SimulateDrag({0, 0}, {30, 0}, 3);
    H.RunFrames(2);
    ASSERT_EQ(In.TouchCount(), 1);
    EXPECT_EQ(In.Touches()[0].Phase, TouchPhase::Moved);
    EXPECT_EQ(In.Touches()[0].DeltaPosition, glm::vec2(10, 0));
    H.RunFrames(2);
    EXPECT_EQ(In.Touches()[0].Position, glm::vec2(30, 0));
    H.RunFrames(1);
    EXPECT_EQ(In.Touches()[0].Phase, TouchPhase::Ended);
}

TEST_F(InputFrames, KeysAreDownForTheFrameTheyWentDownIn) {
    In.SimulateKeyPress(KeyCode::R);
    H.RunFrames(1);
    EXPECT_TRUE(In.GetKeyDown(KeyCode::R));
    EXPECT_TRUE(In.GetKey(KeyCode::R));
    EXPECT_TRUE(In.AnyKeyDown());
    H.RunFrames(1);
    EXPECT_FALSE(In.GetKeyDown(KeyCode::R));
    EXPECT_TRUE(In.GetKeyUp(KeyCode::R));
    // No matching release is queued, so Escape is still held in the second frame, while its down
    // flag and the typed text last a single frame.
    In.QueueKey(KeyCode::Escape, true);
    In.QueueText("ab");
    H.RunFrames(1);
    EXPECT_TRUE(In.GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(In.InputString(), "ab");
    H.RunFrames(1);
    EXPECT_TRUE(In.GetKey(KeyCode::Escape)) << "held";
    EXPECT_FALSE(In.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(In.InputString().empty());
}

TEST_F(InputFrames, StrayMovesAndUpsAreDroppedAndPausingCancelsHeldPointers) {
    // Pointer 2 has not gone down, so its up and its move have no press to belong to.
    In.QueuePointer(PointerPhase::Up, 2, {5, 5});
    In.QueuePointer(PointerPhase::Move, 2, {6, 5});
    In.QueuePointer(PointerPhase::Down, 99, {0, 0}); // no such pointer
    H.RunFrames(1);
    EXPECT_TRUE(In.PointerEvents().empty());
    In.QueuePointer(PointerPhase::Down, 1, {5, 5});
    H.RunFrames(1);
    // The press of pointer 1 is still open here, and the next frame reports its cancel although
    // paused.
    H.Runtime().SetPaused(true);
    H.RunFrames(1);
    ASSERT_EQ(In.PointerEvents().size(), 1u);
    EXPECT_EQ(In.PointerEvents()[0].Phase, PointerPhase::Cancel);
    EXPECT_EQ(In.Touches()[0].Phase, TouchPhase::Canceled);
}

} // namespace
