/*
 * Covers awaitable tasks and the dispatcher, both driven by the harness's frames. Tasks start when
 * called and go on from the frame loop, from a cancelled token or from a completion source, and
 * the tests log what each one saw. Failures travel to whoever awaits the task, or to the
 * scheduler's handler if it was let go. The dispatcher test checks delivery time, order and owners
 * that are gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Dispatcher.h"
#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

struct Host : Component {};

Task<int> DelayedValue(double seconds, int value, CancellationToken token = {}) {
    co_await Async::Delay(seconds, token);
    co_return value;
}

// Cancellation arrives as an exception thrown out of the delay, through DelayedValue and into this
// await, where it becomes a log entry.
Task<void> Record(std::vector<std::string>& log, CancellationToken token) {
    try {
        int v = co_await DelayedValue(1.0, 7, token);
        log.push_back("value " + std::to_string(v));
    } catch (const OperationCanceledException&) {
        log.push_back("cancelled");
    }
}

TEST(Tasks, ResumeOnTheFrameLoopAfterTheirDelay) {
    TestSupport::Harness h{0.25f};
    std::vector<std::string> log;
    auto t = Record(log, {});
    // Three frames of 0.25 make 0.75 seconds, short of the 1.0 second delay; the fourth reaches
    // it.
    h.RunFrames(3);
    EXPECT_TRUE(log.empty());
    h.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"value 7"}));
    EXPECT_TRUE(t.IsCompleted());
}

TEST(Tasks, ADestroyTokenCancelsThePendingWait) {
    TestSupport::Harness h;
    std::vector<std::string> log;
    auto* host = GameObject::Create("Host")->AddComponent<Host>();
    auto t = Record(log, host->GetDestroyToken());
    // Destruction, and with it the cancellation, comes at the end of a frame, so frames must run
    // before the log is checked.
    GameObject::Destroy(&host->GetGameObject());
    h.RunFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"cancelled"}));
}

// Coroutines are free functions taking their state as parameters: a capturing lambda coroutine would
// outlive its captures.
Task<void> AwaitValue(Task<int> task, std::vector<std::string>& log) {
    int v = co_await task;
    log.push_back("got " + std::to_string(v));
}
Task<void> Sleep(double s) {
    co_await Async::Delay(s);
}
Task<void> FailNextFrame(bool cancel) {
    co_await Async::NextFrame();
    if (cancel)
        throw OperationCanceledException();
    throw std::runtime_error("lost");
}
Task<void> AwaitVoid(Task<void> t) {
    co_await t;
}

TEST(Tasks, CompletionSourceResumesItsAwaiterAndWhenAllWaitsForEvery) {
    TestSupport::Harness h;
    TaskCompletionSource<int> tcs;
    std::vector<std::string> log;
    auto waiter = AwaitValue(tcs.GetTask(), log);
    std::vector<Task<void>> all;
    all.push_back(Sleep(0.1));
    all.push_back(Sleep(0.3));
    auto both = Async::WhenAll(std::move(all));
    // The awaiter resumes inside this call: "got 5" is logged before any frame has run.
    tcs.TrySetResult(5);
    EXPECT_EQ(log, (std::vector<std::string>{"got 5"}));
    EXPECT_FALSE(tcs.TrySetResult(6));
    // At 0.2 seconds the first sleep is over but the 0.3 one is not; at 0.4 both are.
    h.RunSeconds(0.2);
    EXPECT_FALSE(both.IsCompleted());
    h.RunSeconds(0.2);
    EXPECT_TRUE(both.IsCompleted());
}

TEST(Tasks, UnobservedFailuresAreReportedButCancellationsAreNot) {
    TestSupport::Harness h;
    auto& sched = h.Runtime().GetSystem<TaskScheduler>();
    int reported = 0;
    sched.SetUnhandledFailureHandler([&](std::exception_ptr) { ++reported; });
    // Forget leaves nobody to observe the outcome. Of the two failures only the runtime error
    // counts, so the total is 1.
    FailNextFrame(false).Forget();
    FailNextFrame(true).Forget();
    h.RunFrames(2);
    EXPECT_EQ(reported, 1);
}

TEST(Tasks, FramesStillWaitingAtShutdownOrOnADroppedSourceAreFreed) {
    // Run under LeakSanitizer: nothing here may leak.
    auto h = std::make_unique<TestSupport::Harness>();
    auto pending = DelayedValue(100.0, 1);
    auto tcs = std::make_unique<TaskCompletionSource<void>>();
    auto waiting = AwaitVoid(tcs->GetTask());
    // The source goes while a task is still waiting on it, so that task can no longer be
    // completed.
    tcs.reset();
    h->RunFrames(1);
    // Replaces a task still inside its 100 second delay while the scheduler exists; the harness is
    // torn down only afterwards.
    pending = Task<int>();
    h.reset();
}

TEST(Dispatcher, DeliversOnALaterFrameInOrderAndDropsAnswersForGoneOwners) {
    TestSupport::Harness h{0.1f};
    auto& d = h.Runtime().GetSystem<Dispatcher>();
    std::vector<int> got;
    // Posted first but due later. With 0.1 second frames the first frame delivers only the
    // undelayed entry, and the third, at 0.3, passes 0.25.
    d.Post([&] { got.push_back(2); }, 0.25);
    d.Post([&] { got.push_back(1); });
    auto owner = std::make_unique<LifeOwner>();
    d.PostFor(owner->Ref(), [&] { got.push_back(99); });
    // The owner is gone before any delivery, so its 99 must not turn up in the results.
    owner.reset();
    EXPECT_TRUE(got.empty()) << "never inside the call";
    h.RunFrames(1);
    EXPECT_EQ(got, (std::vector<int>{1}));
    h.RunFrames(2);
    EXPECT_EQ(got, (std::vector<int>{1, 2}));
}

} // namespace
