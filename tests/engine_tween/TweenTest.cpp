/*
 * Runs tweens and sequences frame by frame and compares the values they write, the callbacks they
 * fire and the state of their handles. A tween works on its target through lambdas or a Transform,
 * the frames run by the harness advance it, and its handle can still be called after the tween is
 * gone. Settings, links, wait tokens and calls made from inside callbacks are covered too. Since a
 * frame is 0.1 s, n frames of a linear tween from 0 to 1 over 1 s should give n / 10.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/async/TaskScheduler.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Harness.h"

using namespace Engine;

namespace {

// Frames of 0.1 s keep the arithmetic readable.
class TweenTest : public ::testing::Test {
protected:
    TestSupport::Harness h{0.1f};
    TweenManager& Manager() { return Runtime::Current().GetSystem<TweenManager>(); }

    // A linear tween of `value` to `end`.
    Tween Linear(float& value, float end, float duration) {
        // Both lambdas hold a reference to the caller's float, so it has to outlive the tween's
        // last read or write.
        return Tweens::To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear);
    }
};

TEST_F(TweenTest, KilledTweenRunsNoCompletionAndCompletedOneRunsItOnce) {
    float a = 0, b = 0, c = 0, d = 0;
    int doneA = 0, doneB = 0, doneC = 0, doneD = 0, killedB = 0;
    Tween ta = Linear(a, 1, 1).OnComplete([&] { ++doneA; });
    Tween tb = Linear(b, 1, 1).OnComplete([&] { ++doneB; }).OnKill([&] { ++killedB; });
    Tween tc = Linear(c, 1, 1).OnComplete([&] { ++doneC; });
    Tween td = Linear(d, 1, 1).OnComplete([&] { ++doneD; });

    h.RunFrames(5);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    // Three endings at 0.5 s: Kill stops b where it is with no completion, Complete jumps c to its
    // end, and Kill(true) completes d before killing it.
    tb.Kill();
    tc.Complete();
    td.Kill(true);
    EXPECT_FLOAT_EQ(c, 1.0f);
    EXPECT_FLOAT_EQ(d, 1.0f);
    tc.Complete();
    h.RunFrames(10);

    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_NEAR(b, 0.5f, 1e-4f); // stopped where it was
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 0);
    EXPECT_EQ(killedB, 1);
    EXPECT_EQ(doneC, 1);
    EXPECT_EQ(doneD, 1);
    EXPECT_FALSE(ta.IsActive()); // auto-killed
    EXPECT_EQ(Manager().ActiveCount(), 0u);

    // The handle of a killed tween is a safe no-op.
    tb.SetEase(Ease::OutBack).SetLoops(3).Play().Restart();
    tb.Complete(true);
    tb.Kill();
    EXPECT_FALSE(tb.IsActive());
    EXPECT_FALSE(tb.IsPlaying());
    EXPECT_EQ(doneB, 0);
    EXPECT_EQ(killedB, 1);
}

// One row of the loop test; End is the value after the last loop. An even number of yoyo loops
// ends at 0 and an odd number at 1, while three incremental loops add up to 3.
struct LoopCase {
    LoopType Type;
    int Loops;
    float End;
    float AtOnePointFive; // value 1.5 s in (loops of 1 s, 0 → 1)
};

TEST_F(TweenTest, LoopsEndWhereTheirTypeSays) {
    const LoopCase cases[] = {
        {LoopType::Restart, 3, 1.0f, 0.5f},
        {LoopType::Yoyo, 2, 0.0f, 0.5f},
        {LoopType::Yoyo, 3, 1.0f, 0.5f},
        {LoopType::Incremental, 3, 3.0f, 1.5f},
    };
    for (const auto& lc : cases) {
        SCOPED_TRACE(static_cast<int>(lc.Type) * 10 + lc.Loops);
        float v = 0;
        int steps = 0, done = 0;
        Linear(v, 1, 1).SetLoops(lc.Loops, lc.Type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++done;
        });
        h.RunFrames(15);
        // At 1.5 s the second loop is half done. Yoyo is on its way back from 1, so it shows 0.5
        // just as Restart does, while Incremental started that loop at 1 and shows 1.5.
        EXPECT_NEAR(v, lc.AtOnePointFive, 1e-4f);
        // Brings the total to 4.5 s, past the longest row of 3 s; v belongs to this pass, so its
        // tween must end before the next row.
        h.RunFrames(30);
        EXPECT_FLOAT_EQ(v, lc.End);
        EXPECT_EQ(steps, lc.Loops);
        EXPECT_EQ(done, 1);
    }

    // Endless incremental loops keep adding and never complete.
    float spin = 0;
    Tween endless = Linear(spin, 1, 1).SetLoops(-1, LoopType::Incremental);
    h.RunFrames(25);
    EXPECT_NEAR(spin, 2.5f, 1e-4f);
    endless.Complete(); // no end to jump to
    EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, SequencePlacesItemsByAppendJoinInsertAndRunsCallbacksInOrder) {
    // With this setting single tweens start by themselves but sequences don't, which the first
    // three frames below rely on.
    Manager().Settings().DefaultAutoPlay = AutoPlay::Tweens; // the game's setting
    auto* obj = GameObject::Create("mover");
    Transform& tr = obj->GetTransform();
    float b = 0, d = 0;
    std::vector<std::string> log;

    Sequence seq = Tweens::MakeSequence();
    seq.Append(Tweens::MoveX(tr, 1, 1).SetEase(Ease::Linear))   // 0 .. 1
        .Join(Linear(b, 1, 0.5f))                               // 0 .. 0.5
        .AppendCallback([&] { log.push_back("first leg"); })    // 1
        .Append(Tweens::MoveX(tr, 3, 1).SetEase(Ease::Linear))  // 1 .. 2, from x = 1
        .Insert(0.25f, Linear(d, 1, 0.25f))                     // 0.25 .. 0.5
        .InsertCallback(1.5f, [&] { log.push_back("middle"); }) // 1.5
        .AppendInterval(0.5f)                                   // 2 .. 2.5
        .AppendCallback([&] { log.push_back("end"); })          // 2.5
        .OnComplete([&] { log.push_back("complete"); });

    h.RunFrames(3);
    EXPECT_FLOAT_EQ(tr.Position().x, 0.0f); // sequences wait for Play
    seq.Play();
    // b ran from 0 to 0.5 s and d from 0.25 to 0.5 s, so both are at their end while the first
    // move is half done.
    h.RunFrames(5); // 0.5 s
    EXPECT_NEAR(tr.Position().x, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(d, 1.0f);
    EXPECT_TRUE(log.empty());
    h.RunFrames(10);                           // 1.5 s
    EXPECT_NEAR(tr.Position().x, 2.0f, 1e-4f); // the second move started from the first one's end
    EXPECT_EQ(log, (std::vector<std::string>{"first leg", "middle"}));
    h.RunFrames(7); // 2.2 s
    EXPECT_FLOAT_EQ(tr.Position().x, 3.0f);
    EXPECT_EQ(log.size(), 2u);
    h.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first leg", "middle", "end", "complete"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, CompletingASequenceSkipsOrRunsItsStepsAsAsked) {
    struct Case {
        bool WithCallbacks;
        std::vector<std::string> Log;
    };
    // The OnComplete of a child counts as a step callback: without callbacks a and b are both left
    // out, and only the sequence's own completion runs.
    const Case cases[] = {{false, {"complete"}}, {true, {"a", "b", "complete"}}};
    for (const auto& c : cases) {
        float v = 0;
        std::vector<std::string> log;
        Sequence seq = Tweens::MakeSequence();
        seq.Append(Linear(v, 1, 1))
            .AppendCallback([&] { log.push_back("a"); })
            .Append(Linear(v, 5, 1).OnComplete([&] { log.push_back("b"); }))
            .OnComplete([&] { log.push_back("complete"); });
        h.RunFrames(2);
        seq.Complete(c.WithCallbacks);
        EXPECT_FLOAT_EQ(v, 5.0f);
        EXPECT_EQ(log, c.Log);
        h.RunFrames(3);
        EXPECT_EQ(log, c.Log);
    }
}

TEST_F(TweenTest, LoopingSequenceRestartsAndYoyosItsChildren) {
    float v = 0;
    int marks = 0;
    Sequence restart = Tweens::MakeSequence();
    restart.Append(Linear(v, 1, 1)).AppendCallback([&] { ++marks; }).SetLoops(2, LoopType::Restart);
    // 1.3 s is 0.3 s into the second pass, where the child starts from 0 again.
    h.RunFrames(13);
    EXPECT_NEAR(v, 0.3f, 1e-4f);
    h.RunFrames(10);
    EXPECT_FLOAT_EQ(v, 1.0f);
    EXPECT_EQ(marks, 2);

    float w = 0;
    Sequence yoyo = Tweens::MakeSequence();
    yoyo.Append(Linear(w, 1, 1)).SetLoops(2, LoopType::Yoyo);
    h.RunFrames(13);
    EXPECT_NEAR(w, 0.7f, 1e-4f);
    h.RunFrames(10);
    EXPECT_FLOAT_EQ(w, 0.0f);
}

TEST_F(TweenTest, LinkedTweenDiesWithItsObjectWithoutTouchingIt) {
    auto* obj = GameObject::Create("linked");
    float v = 0;
    int done = 0, killed = 0, writes = 0;
    Tween linked = Tweens::To<float>([&] { return v; },
                                     [&](float x) {
                                         v = x;
                                         ++writes;
                                     },
                                     1, 1)
                       .SetLink(obj)
                       .OnComplete([&] { ++done; })
                       .OnKill([&] { ++killed; });
    Tween move = Tweens::Move(obj->GetTransform(), glm::vec3(5), 1); // watches its transform's object
    // A paused tween isn't advancing, yet its link has to end it as well.
    Tween paused = Tweens::Value(0, 1, 1, [](float) {}).SetLink(obj).Pause();
    h.RunFrames(2);
    GameObject::Destroy(obj);
    h.RunFrames(1); // the object is freed at the end of this frame
    // Taken after the frame of the destruction, because a write during that frame is still
    // allowed.
    const int writesBefore = writes;
    h.RunFrames(5);

    EXPECT_EQ(writes, writesBefore);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(paused.IsActive());
    EXPECT_EQ(done, 0);
    EXPECT_EQ(killed, 1);
    linked.Complete(); // a no-op, never a write to a freed object
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, AutoPlayAndAutoKillFollowTheManagerSettings) {
    float a = 0, b = 0, c = 0;
    Sequence defaultSeq = Tweens::MakeSequence().Append(Linear(a, 1, 1));
    // The auto-play setting is taken when a sequence is created, so the order of these lines
    // matters: the one above keeps the library default, and the one built below sees the new
    // value.
    Manager().Settings().DefaultAutoPlay = AutoPlay::Tweens;
    Manager().Settings().DefaultAutoKill = false;
    Tween single = Linear(b, 1, 0.5f);
    Sequence gameSeq = Tweens::MakeSequence().Append(Linear(c, 1, 1));
    h.RunFrames(5);

    EXPECT_NEAR(a, 0.5f, 1e-4f); // library default: sequences play too
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 0.0f);
    EXPECT_FALSE(gameSeq.IsPlaying());
    EXPECT_TRUE(single.IsActive()); // kept after completing
    EXPECT_TRUE(single.IsComplete());
    // Works only because auto-kill is off and the finished tween is kept; 0.1 s of 0.5 s then
    // gives 0.2.
    single.Restart();
    h.RunFrames(1);
    EXPECT_NEAR(b, 0.2f, 1e-4f);

    Manager().ResetSettings();
    EXPECT_EQ(Manager().Settings().DefaultAutoPlay, AutoPlay::All);
}

TEST_F(TweenTest, WaitEndsWhenTheTweenCompletesIsKilledOrTheTokenIsCancelled) {
    float v = 0;
    std::vector<std::string> log;
    // The captures live in the lambda object and not in the coroutine frame, so waitFor must
    // outlive the tasks it returns; the tween, name and token are passed by value and are copied
    // into the frame.
    auto waitFor = [&](Tween t, std::string name, CancellationToken token) -> Task<void> {
        try {
            co_await t.WaitAsync(token);
            log.push_back(name + " ended");
        } catch (const OperationCanceledException&) {
            log.push_back(name + " cancelled");
        }
    };
    Tween completes = Linear(v, 1, 0.3f);
    Tween killed = Tweens::Value(0, 1, 5, [](float) {});
    Tween cancelled = Tweens::Value(0, 1, 5, [](float) {});
    CancellationTokenSource cts;
    auto t1 = waitFor(completes, "completes", {});
    auto t2 = waitFor(killed, "killed", {});
    auto t3 = waitFor(cancelled, "cancelled", cts.Token());
    h.RunFrames(2);
    EXPECT_TRUE(log.empty());
    // Both endings come at 0.2 s, before the 0.3 s tween is done, which fixes the order of the
    // log. A kill ends the wait normally; only the token makes it throw.
    killed.Kill();
    cts.Cancel();
    h.RunFrames(2);

    EXPECT_EQ(log, (std::vector<std::string>{"killed ended", "cancelled cancelled", "completes ended"}));
    EXPECT_FALSE(cancelled.IsActive()); // cancelling killed it
    EXPECT_TRUE(Tween{}.WaitAsync().IsCompleted());
}

TEST_F(TweenTest, CallbacksMayKillCompleteAndCreateTweensSafely) {
    float a = 0, b = 0, c = 0, late = 0;
    int doneA = 0, doneC = 0;
    // Declared first so that the callback of ta can capture it by reference before it is assigned.
    Tween tc;
    Tween ta = Linear(a, 1, 1);
    // a goes 0.1, 0.2, 0.3, so the limit is reached on the third frame and Complete runs while the
    // tween is updating.
    ta.OnUpdate([&] {
          if (a >= 0.25f)
              ta.Complete(); // from inside its own update
      }).OnComplete([&] {
        ++doneA;
        tc.Kill();             // a tween later in the list
        Linear(late, 1, 0.2f); // made during the pass: runs from the next frame
    });
    Tween tb = Linear(b, 1, 1).OnUpdate([&] { tb.Kill(); });
    tc = Linear(c, 1, 1).OnComplete([&] { ++doneC; });

    h.RunFrames(3);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_EQ(doneA, 1);
    EXPECT_NEAR(b, 0.1f, 1e-4f);
    EXPECT_FALSE(tb.IsActive());
    EXPECT_FALSE(tc.IsActive());
    EXPECT_EQ(doneC, 0);
    EXPECT_NEAR(late, 0.0f, 1e-4f);
    h.RunFrames(1);
    EXPECT_NEAR(late, 0.5f, 1e-4f);

    // A sequence killed by its own step runs no later step.
    std::vector<int> steps;
    // The three callbacks share time 0, so they come up in a row and the kill has to be noticed
    // between the second and the third.
    Sequence seq = Tweens::MakeSequence();
    seq.AppendCallback([&] { steps.push_back(1); })
        .AppendCallback([&] {
            steps.push_back(2);
            seq.Kill();
        })
        .AppendCallback([&] { steps.push_back(3); });
    h.RunFrames(2);
    EXPECT_EQ(steps, (std::vector<int>{1, 2}));
}

TEST_F(TweenTest, RotationsTurnTheShortWayOrAddTurnsAboutTheirOwnAxis) {
    auto* obj = GameObject::Create("spinner");
    Transform& tr = obj->GetTransform();
    Tween spin = Tweens::LocalRotate(tr, glm::vec3(360, 0, 0), 1, RotateMode::AddLocal)
                     .SetEase(Ease::Linear)
                     .SetLoops(-1, LoopType::Incremental);
    auto up = [&] { return tr.LocalRotation() * glm::vec3(0, 1, 0); };
    // 0.2 s at 360 degrees per second is 72 degrees about x, which gives the turned y axis a z of
    // sin 72.
    h.RunFrames(2);
    EXPECT_NEAR(up().z, std::sin(glm::radians(72.0f)), 1e-4f);
    h.RunFrames(10); // 432 degrees in all
    EXPECT_NEAR(up().z, std::sin(glm::radians(72.0f)), 1e-4f);
    spin.SetTimeScale(spin.TimeScale() * 2);
    // Double speed adds 72 degrees in one frame: 432 + 72 = 504, the same direction as 144.
    h.RunFrames(1);
    EXPECT_NEAR(up().z, std::sin(glm::radians(144.0f)), 1e-4f);
    spin.Kill();

    auto* turner = GameObject::Create("turner");
    Transform& t2 = turner->GetTransform();
    Tweens::Rotate(t2, glm::vec3(0, 270, 0), 1).SetEase(Ease::Linear); // the short way is -90
    h.RunFrames(5);
    const glm::vec3 fwd = t2.Rotation() * glm::vec3(0, 0, 1);
    // Half of -90. The long way would be at +135 here, whose sine is positive, so the sign tells
    // the two apart.
    EXPECT_NEAR(fwd.x, std::sin(glm::radians(-45.0f)), 1e-4f);
    h.RunFrames(5);
    EXPECT_NEAR((t2.Rotation() * glm::vec3(0, 0, 1)).x, -1.0f, 1e-4f);
}

TEST_F(TweenTest, PunchSwingsOutAndSettlesWhereItBegan) {
    auto* obj = GameObject::Create("icon");
    Transform& tr = obj->GetTransform();
    Tweens::PunchScale(tr, glm::vec3(0.5f), 1, 1, 1).SetEase(Ease::Linear);
    h.RunFrames(5);
    // The peak comes halfway, at 1 + 0.5 = 1.5, and the end returns to the starting scale of 1.
    EXPECT_NEAR(tr.LocalScale().x, 1.5f, 1e-4f);
    h.RunFrames(5);
    EXPECT_FLOAT_EQ(tr.LocalScale().y, 1.0f);
}

TEST_F(TweenTest, TimeScaleAndUnscaledTime) {
    float scaled = 0, unscaled = 0, fast = 0;
    Linear(scaled, 1, 1);
    Linear(unscaled, 1, 1).SetIgnoreTimeScale();
    Linear(fast, 1, 1).SetTimeScale(2);
    h.RunFrames(2);
    // Stops scaled time for the last two frames: the plain tween stays at 0.2, the unscaled one
    // goes on to 0.4, and the fast one keeps the 0.4 it reached at double rate.
    Runtime::Current().GetTime().TimeScale = 0;
    h.RunFrames(2);
    EXPECT_NEAR(scaled, 0.2f, 1e-4f);
    EXPECT_NEAR(unscaled, 0.4f, 1e-4f);
    EXPECT_NEAR(fast, 0.4f, 1e-4f);
}

} // namespace
