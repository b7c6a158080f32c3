/*
 * Checks the animation helpers frame by frame: callbacks and tasks that follow an animator state,
 * a wait usable inside a routine, and a manager that keeps one current tween sequence. The
 * fixture's harness advances time in fixed steps, so the tests can state the exact frame in which
 * a callback is due. Most tests build an animated object, start something, run a number of frames
 * and then look at a counter, a log or a task's state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/anim/AnimatorExt.h"
#include "app/anim/BaseAnimator.h"
#include "app/anim/TweenSequenceManager.h"
#include "app/anim/WaitForAnimation.h"
#include "engine/anim/Animator.h"
#include "engine/async/Routine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

// Runs an action in its Update once, at the frame given, and notes that frame.
class PlayAt : public Component {
public:
    long long AtFrame = 0;
    std::function<void()> Action;
    // Stays at -1 until the action has run, which lets a test tell a missed frame from a played
    // one.
    long long PlayedFrame = -1;

protected:
    void Update() override {
        if (Time::Frame() == AtFrame && Action) {
            PlayedFrame = Time::Frame();
            Action();
        }
    }
};

class AnimHelpersTest : public ::testing::Test {
protected:
    // Each frame lasts 0.1 s, and the frame counts in the tests below depend on this step.
    TestSupport::Harness h{0.1f};
    GameObject* MakeAnimated(const char* name = "popup") {
        auto* obj = GameObject::Create(name);
        auto* a = obj->AddComponent<Animator>();
        a->AddState("Idle", 0.0f, true);
        a->AddState("Show", 0.3f);
        // A state of zero length is over as soon as it starts, which makes it the hardest case for
        // a callback that must not run in the same frame.
        a->AddState("Flash", 0.0f);
        return obj;
    }
};

TEST_F(AnimHelpersTest, PlayCallsBackAfterTheStateEndsNeverInTheFrameOfThePlay) {
    struct Case {
        const char* State;
        long long FramesAfterPlay; // when the callback runs
    };
    // Frames of 0.1 s: a state of 0.3 s reaches its end at the third advance, seen at the next frame's check.
    const Case cases[] = {{"Flash", 1}, {"Show", 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.State);
        auto* obj = MakeAnimated();
        auto* anim = obj->GetComponent<Animator>();
        auto* driver = obj->AddComponent<PlayAt>();
        long long calledAt = -1;
        // The play is started from inside an Update two frames ahead, so it happens in mid-frame,
        // as it would in game code.
        driver->AtFrame = Time::Frame() + 2;
        driver->Action = [&] { AnimatorExt::Play(anim, c.State, [&] { calledAt = Time::Frame(); }); };
        h.RunFrames(8);
        ASSERT_GE(driver->PlayedFrame, 0);
        // If the play falls in frame N, Flash must answer in N+1 and Show in N+3.
        EXPECT_EQ(calledAt, driver->PlayedFrame + c.FramesAfterPlay);
        GameObject::Destroy(obj);
        // The locals captured by reference end with this pass, so the object is destroyed and a
        // frame is run before they do.
        h.RunFrames(1);
    }

    auto* obj = MakeAnimated();
    AnimatorExt::Play(obj->GetComponent<Animator>(), "Show"); // no callback: only plays
    EXPECT_TRUE(obj->GetComponent<Animator>()->GetCurrentAnimatorStateInfo(0).IsName("Show"));
}

TEST_F(AnimHelpersTest, DestroyingTheAnimatorsObjectDropsTheCallback) {
    auto* obj = MakeAnimated();
    int called = 0;
    AnimatorExt::Play(obj->GetComponent<Animator>(), "Flash", [&] { ++called; });
    GameObject::Destroy(obj);
    // Flash would answer one frame after its play, so three frames give a surviving callback ample
    // time to show itself.
    h.RunFrames(3);
    EXPECT_EQ(called, 0);

    // The same for the awaitable form, which ends as cancelled.
    auto* other = MakeAnimated("other");
    auto* anim = other->GetComponent<Animator>();
    anim->SetEnabled(false); // held before the end
    Task<void> task = AnimatorExt::PlayAsync(anim, "Show", [&] { ++called; });
    h.RunFrames(3);
    // Without this check the task might have completed normally before the destruction, and the
    // cancelled result would prove nothing.
    EXPECT_FALSE(task.IsCompleted());
    GameObject::Destroy(other);
    h.RunFrames(2);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(called, 0);
}

TEST_F(AnimHelpersTest, PlayAsyncCompletesAfterTheEndAndCarriesFailures) {
    auto* obj = MakeAnimated();
    auto* anim = obj->GetComponent<Animator>();
    int called = 0;
    Task<void> task = AnimatorExt::PlayAsync(anim, "Show", [&] { ++called; });
    // Here the play starts between frames. The 0.3 s are used up by three frames, and the end is
    // noticed at the check in the fourth.
    h.RunFrames(3);
    EXPECT_FALSE(task.IsCompleted());
    h.RunFrames(1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(called, 1);

    // The exception thrown by the callback is kept in the task and comes out at GetResult, not
    // from RunFrames.
    Task<void> failing = AnimatorExt::PlayAsync(anim, "Flash", [] { throw std::runtime_error("boom"); });
    h.RunFrames(2);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.GetResult(), std::runtime_error);
    // A null animator is reported the same way: the call itself returns a task, and the error
    // appears when the result is read.
    Task<void> none = AnimatorExt::PlayAsync(nullptr, "Show");
    EXPECT_THROW(none.GetResult(), std::invalid_argument);
}

TEST_F(AnimHelpersTest, WaitForAnimationServesAStepSequenceAndBaseAnimator) {
    auto* obj = MakeAnimated();
    auto* anim = obj->GetComponent<Animator>();
    std::vector<std::string> log;

    // A wait ends at the state's end, or as soon as another state takes the layer.
    anim->Play("Show");
    auto* runner = obj->AddComponent<PlayAt>();
    // The routine takes its data as parameters, which are copied into the coroutine's frame.
    // Captures would live in the temporary lambda object and dangle after the first suspension.
    runner->StartRoutine([](Animator* a, std::vector<std::string>* out) -> Routine {
        WaitForAnimation wait(a, 0);
        co_await wait;
        out->push_back("show ended");
        // Starts Show again from its beginning, so the second wait has a running state to watch.
        // It names that state by hash instead of taking the current one.
        a->Play("Show", 0, 0.0f);
        WaitForAnimation second;
        second.Init(a, 0, Animator::StringToHash("Show"));
        co_await second;
        out->push_back("replaced");
    }(anim, &log));
    h.RunFrames(3);
    EXPECT_TRUE(log.empty());
    h.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"show ended"}));
    // Show has had too little time to finish, so the second log entry can come only from Idle
    // taking its place.
    anim->Play("Idle");
    h.RunFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"show ended", "replaced"}));

    // BaseAnimator waits for the state current at its creation, then plays and calls back.
    auto* host = GameObject::Create("host");
    World& world = Runtime::Current().GetWorld();
    world.BeginBuild();
    auto* a2 = host->AddComponent<Animator>();
    a2->AddState("Intro", 0.2f);
    a2->AddState("Hide", 0.1f);
    auto* base = host->AddComponent<BaseAnimator>();
    base->SetAfterEvent([&] { log.push_back("after intro"); });
    world.EndBuild();
    EXPECT_EQ(base->Animator(), a2);
    // Intro lasts 0.2 s, which is two frames, and the end is seen at the next check, so four
    // frames leave one to spare.
    h.RunFrames(4);
    EXPECT_EQ(log.back(), "after intro");
    base->Play("Hide", [&] { log.push_back("hidden"); });
    // The hash covers the state's full path with its layer, not the bare name passed to Play.
    EXPECT_EQ(base->GetCurrentNameHash(), Animator::StringToHash("Base.Hide"));
    h.RunFrames(3);
    EXPECT_EQ(log.back(), "hidden");
    base->SkipAnimation("Intro");
    // No frame runs between these calls, so the times checked are set by SkipAnimation and
    // ResetAnimation themselves.
    EXPECT_FLOAT_EQ(a2->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f);
    base->ResetAnimation(0);
    EXPECT_FLOAT_EQ(a2->GetCurrentAnimatorStateInfo(0).NormalizedTime, 0.5f);
}

TEST_F(AnimHelpersTest, SequenceManagerCompletesTheOldSequenceBeforeReturningTheNew) {
    // Sequences no longer start by themselves under this setting, which is why the first one calls
    // Play and the second stays paused.
    Runtime::Current().GetSystem<TweenManager>().Settings().DefaultAutoPlay = AutoPlay::Tweens;
    auto* popup = GameObject::Create("popup");
    ProjectName::Common::TweenSequenceManager manager(popup);
    std::vector<std::string> log;
    float v = 0;

    Sequence first = manager.Create(1);
    first.Append(Tweens::Value(0, 1, 1, [&](float x) { v = x; }))
        .AppendCallback([&] { log.push_back("first step"); })
        .OnComplete([&] { log.push_back("first complete"); })
        .Play();
    h.RunFrames(2);
    // The first sequence is only about 0.2 s into its 1 s tween. Creating the next one brings it
    // to its end, so the value reaches 1 and both of its callbacks are logged before Create
    // returns.
    Sequence second = manager.Create(2);
    log.push_back("second returned");
    EXPECT_EQ(log, (std::vector<std::string>{"first step", "first complete", "second returned"}));
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_TRUE(first.IsActive()); // not killed on completion

    // The new one starts paused and dies with the target; Kill runs no completion.
    int secondDone = 0;
    second.AppendInterval(1).OnComplete([&] { ++secondDone; });
    h.RunFrames(2);
    EXPECT_FALSE(second.IsPlaying());
    manager.Kill();
    EXPECT_FALSE(second.IsActive());
    EXPECT_EQ(secondDone, 0);

    Sequence third = manager.Create(3);
    GameObject::Destroy(popup);
    // Destroying the target ends the current sequence and also the first one, which was completed
    // and replaced long before.
    h.RunFrames(2);
    EXPECT_FALSE(third.IsActive());
    EXPECT_FALSE(first.IsActive());
}

} // namespace
