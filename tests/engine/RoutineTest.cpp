/*
 * Runs coroutine sequences on components and checks when they advance, nest, stop and fail.
 * StartRoutine runs a sequence up to its first wait, and after that the routine system resumes it
 * from the frame loop. The sequences write to the fixture's log, so its contents after a given
 * number of frames show how far each has come. The runner's count of live sequences shows that
 * stopped and failed ones are really gone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

struct Host : Component {};

class Routines : public ::testing::Test {
protected:
    Host* MakeHost() { return GameObject::Create("Host")->AddComponent<Host>(); }
    // Every frame lasts 0.1 seconds, which the frame counts below rely on.
    TestSupport::Harness h{0.1f};
    std::vector<std::string> log;
};

Routine Waits(std::vector<std::string>& log) {
    log.push_back("start");
    co_await NextFrame();
    log.push_back("frame");
    co_await WaitForSeconds{0.5};
    log.push_back("seconds");
}

TEST_F(Routines, RunAtOnceUpToTheFirstWaitThenFrameByFrame) {
    auto* host = MakeHost();
    host->StartRoutine(Waits(log));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    h.RunFrames(1);
    EXPECT_EQ(log.back(), "frame");
    h.RunFrames(4);
    EXPECT_EQ(log.size(), 2u);
    // The 0.5 second wait began in the first frame and takes five frames of 0.1: after four the
    // log still has two entries, and the fifth adds "seconds".
    h.RunFrames(1);
    EXPECT_EQ(log.back(), "seconds");
}

// Calls midway one frame in, with another wait still ahead, so a stop made there must keep
// "child-end" from being logged.
Routine Child(std::vector<std::string>& log, std::function<void()> midway) {
    log.push_back("child");
    co_await NextFrame();
    if (midway)
        midway();
    co_await NextFrame();
    log.push_back("child-end");
}

Routine Parent(std::vector<std::string>& log, std::function<void()> midway) {
    // The child finishes in the second frame, and the parent goes on from here once it has.
    co_await Child(log, std::move(midway));
    log.push_back("parent-end");
}

TEST_F(Routines, NestedSequencesResumeTheirCallerAtTheirEnd) {
    auto* host = MakeHost();
    host->StartRoutine(Parent(log, nullptr));
    h.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"child", "child-end", "parent-end"}));
}

TEST_F(Routines, StopAllFromInsideANestedCallbackStopsEverySequenceOfTheComponent) {
    auto* host = MakeHost();
    auto other = host->StartRoutine(Waits(log));
    // The callback stops the very sequence it is being called from, along with the parent awaiting
    // it and the unrelated Waits on the same component.
    auto handle = host->StartRoutine(Parent(log, [host] { host->StopAllRoutines(); }));
    // Waits would need only six frames to log "seconds", so ten are enough to show that it was
    // stopped.
    h.RunFrames(10);
    EXPECT_EQ(std::count(log.begin(), log.end(), "child-end"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "parent-end"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "seconds"), 0);
    auto& runner = h.Runtime().GetSystem<RoutineRunner>();
    EXPECT_FALSE(runner.IsRunning(handle));
    EXPECT_FALSE(runner.IsRunning(other));
    EXPECT_EQ(runner.Count(), 0u);
}

// Has no end of its own, so the tick count stands still only if something outside stops it.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST_F(Routines, StopWithTheirOwnerDestroyedOrDeactivated) {
    int a = 0, b = 0;
    auto* host = MakeHost();
    host->StartRoutine(Forever(a));
    auto* other = MakeHost();
    other->StartRoutine(Forever(b));
    h.RunFrames(2);
    GameObject::Destroy(&host->GetGameObject());
    other->GetGameObject().SetActive(false);
    int aAt = a, bAt = b;
    h.RunFrames(3);
    // Destruction waits for the end of the frame, so one more tick is allowed here; deactivation
    // allows none.
    EXPECT_LE(a, aAt + 1);
    EXPECT_EQ(b, bAt);
}

Routine Fails(std::vector<std::string>& log) {
    co_await NextFrame();
    throw std::runtime_error("boom");
    log.push_back("never");
}

Routine CatchesChild(std::vector<std::string>& log) {
    try {
        co_await Fails(log);
    } catch (const std::exception& e) {
        log.push_back(e.what());
    }
}

TEST_F(Routines, AFailureReachesTheCallerOrEndsTheSequence) {
    auto* host = MakeHost();
    host->StartRoutine(CatchesChild(log));
    host->StartRoutine(Fails(log));
    h.RunFrames(3);
    // The single "boom" comes from CatchesChild, which catches what its child threw. The second
    // Fails has no caller to catch it and just ends, without disturbing the frame loop.
    EXPECT_EQ(log, (std::vector<std::string>{"boom"}));
    EXPECT_EQ(h.Runtime().GetSystem<RoutineRunner>().Count(), 0u);
}

} // namespace
