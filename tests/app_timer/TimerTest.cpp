/*
 * Checks three timers against the harness clock: which callbacks run, at which second, and what
 * pausing, restarting, disposing or calling back into the timer does to a run. Nothing fires
 * between harness steps, except that a countdown makes its first report, or completes at zero,
 * inside Start. Countdown tests compare whole traces, so an extra, missing or late call fails as
 * surely as a wrong value.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "app/timer/CountDownTimer.h"
#include "app/timer/CountTimer.h"
#include "app/timer/IntervalTimer.h"
#include "tests/support/Harness.h"

using namespace Shared::Timer;

namespace {

// Sums of this step carry no rounding, so eight frames are exactly 0.5 s and times can be compared
// for equality.
constexpr float kFrame = 0.0625f; // exact binary steps: 16 frames a second

// Records "value@seconds" for each report and "done@seconds" at completion.
struct Trace {
    std::vector<std::string> Lines;
    // Both callbacks capture this trace by pointer, so it must stay in place for as long as the
    // timer may call them.
    CountDownTimer::ProgressAction Progress() {
        return [this](float remain) { Add(std::to_string(static_cast<int>(remain))); };
    }
    CountDownTimer::CompleteAction Done() {
        return [this] { Add("done"); };
    }
    void Add(const std::string& what) {
        char at[32];
        // Two decimals hide float drift but not a late frame: at 60 fps a tick at 1.0000001 s
        // prints "@1.00", while one frame later prints "@1.02".
        std::snprintf(at, sizeof at, "@%.2f", Engine::Time::Now());
        Lines.push_back(what + at);
    }
};

TEST(CountDownTimer, ReportsEachStepAndCompletesOneIntervalAfterZero) {
    // Exact steps, and the game's 60 fps whose float steps must not push a tick to a later frame.
    for (float frame : {kFrame, 1.0f / 60.0f}) {
        TestSupport::Harness h(frame);
        CountDownTimer timer;
        Trace t;
        // Starting at 3 gives four reports, 3 down to 0 at seconds 0 to 3, and completion takes
        // one more interval, to second 4.
        timer.Start(3, t.Progress(), t.Done());
        EXPECT_TRUE(timer.IsPlaying());
        h.RunSeconds(5);
        EXPECT_EQ(t.Lines, (std::vector<std::string>{"3@0.00", "2@1.00", "1@2.00", "0@3.00", "done@4.00"}))
            << "frame " << frame;
        EXPECT_FALSE(timer.IsPlaying());
        EXPECT_EQ(timer.RemainTime(), 0.0f);
    }
}

TEST(CountDownTimer, PausedTicksAreSkippedSoAPauseStretchesTheCountdown) {
    TestSupport::Harness h(kFrame);
    CountDownTimer timer;
    Trace t;
    timer.Start(3, 1, t.Progress(), t.Done());
    h.RunSeconds(1.5);
    timer.Pause();
    // Ticks keep their one-second grid during the pause, so the delay is counted in skipped ticks
    // and not in paused time: missing the one at 2 s moves completion from 4 s to 5 s.
    h.RunSeconds(1.0); // the tick at 2 s is skipped
    EXPECT_EQ(timer.RemainTime(), 2.0f) << "stays as last reported";
    EXPECT_TRUE(timer.IsPause());
    timer.Unpause();
    h.RunSeconds(4.0);
    EXPECT_EQ(t.Lines, (std::vector<std::string>{"3@0.00", "2@1.00", "1@3.00", "0@4.00", "done@5.00"}));
}

TEST(CountDownTimer, ZeroTimeCompletesAtOnceWithoutAReport) {
    TestSupport::Harness h(kFrame);
    CountDownTimer timer;
    Trace t;
    timer.Start(0, t.Progress(), t.Done());
    EXPECT_EQ(t.Lines, (std::vector<std::string>{"done@0.00"}));
    EXPECT_FALSE(timer.IsPlaying());
    // Goes on running to show that no tick was left scheduled after the immediate completion.
    h.RunSeconds(2);
    EXPECT_EQ(t.Lines.size(), 1u);
}

TEST(CountDownTimer, RestartOrDisposeEndsTheOldRunWithoutItsCompletion) {
    TestSupport::Harness h(kFrame);
    CountDownTimer timer;
    Trace first, second;
    timer.Start(2, first.Progress(), first.Done());
    h.RunSeconds(1.0);
    // Replaces a run that has reported 1; its 0 and its completion, due at 2 s and 3 s, must never
    // appear.
    timer.Start(5, second.Progress(), second.Done());
    EXPECT_EQ(second.Lines, (std::vector<std::string>{"5@1.00"}));
    h.RunSeconds(1.0);
    timer.Dispose();
    EXPECT_FALSE(timer.IsPlaying());
    EXPECT_EQ(timer.RemainTime(), 0.0f);
    // The second run would have completed at 7 s; the clock now goes on to 12 s, so a leftover
    // tick would show.
    h.RunSeconds(10);
    EXPECT_EQ(first.Lines, (std::vector<std::string>{"2@0.00", "1@1.00"}));
    EXPECT_EQ(second.Lines, (std::vector<std::string>{"5@1.00", "4@2.00"}));
}

TEST(CountDownTimer, ACallbackMayRestartOrDisposeTheTimer) {
    TestSupport::Harness h(kFrame);
    CountDownTimer timer;
    Trace t;
    int runs = 0;
    // As the hearts widget does: at the end, ask for the next countdown.
    std::function<void()> again = [&] {
        t.Add("done");
        // Starts once more from inside the completion, at 2 s, so the timer must have finished the
        // old run before calling back or it would wipe out the new one. The counter stops the
        // chain after two runs.
        if (++runs < 2)
            timer.Start(1, t.Progress(), again);
    };
    timer.Start(1, t.Progress(), again);
    h.RunSeconds(5);
    EXPECT_EQ(t.Lines,
              (std::vector<std::string>{"1@0.00", "0@1.00", "done@2.00", "1@2.00", "0@3.00", "done@4.00"}));

    CountDownTimer other;
    int reports = 0;
    other.Start(
        5,
        [&](float) {
            // Disposes during the second report, one second in; no later tick may call back into
            // the ended run.
            if (++reports == 2)
                other.Dispose();
        },
        nullptr);
    h.RunSeconds(5);
    EXPECT_EQ(reports, 2);
}

TEST(CountTimer, ASecondStartCancelsThePendingCallback) {
    TestSupport::Harness h(kFrame);
    CountTimer timer;
    std::vector<std::string> fired;
    timer.Start(1.0f, [&] { fired.push_back("first"); });
    h.RunSeconds(0.5);
    timer.Start(1.0f, [&] { fired.push_back("second"); });
    EXPECT_TRUE(timer.IsPlaying());
    // At 1.25 s the first callback would have been due, at 1.0 s, but the second is not due until
    // 1.5 s, which the next step reaches.
    h.RunSeconds(0.75);
    EXPECT_TRUE(fired.empty());
    h.RunSeconds(0.25);
    EXPECT_EQ(fired, (std::vector<std::string>{"second"}));
    EXPECT_FALSE(timer.IsPlaying());
}

TEST(CountTimer, DisposeCancelsAndACallbackThatStartsAgainKeepsItsNewDelay) {
    TestSupport::Harness h(kFrame);
    CountTimer timer;
    int fired = 0;
    timer.Start(1.0f, [&] { ++fired; });
    timer.Dispose();
    EXPECT_FALSE(timer.IsPlaying());
    h.RunSeconds(2);
    EXPECT_EQ(fired, 0);

    std::function<void()> chain = [&] {
        // Fires at 0.5, 1.0 and 1.5 s; the first two calls start the timer again and the third
        // does not, so it ends idle.
        if (++fired < 3)
            timer.Start(0.5f, chain);
    };
    timer.Start(0.5f, chain);
    h.RunSeconds(2);
    EXPECT_EQ(fired, 3);
    EXPECT_FALSE(timer.IsPlaying());
}

TEST(IntervalTimer, CallsBackEveryIntervalSkippingPausedTicksUntilDisposed) {
    TestSupport::Harness h(kFrame);
    IntervalTimer timer;
    std::vector<double> at;
    timer.Start(
        0.5f, [&] { at.push_back(Engine::Time::Now()); }, nullptr);
    EXPECT_FALSE(timer.IsPlaying()) << "set by the first tick";
    h.RunSeconds(1.0);
    EXPECT_TRUE(timer.IsPlaying());
    timer.SetIsPause(true);
    h.RunSeconds(1.0);
    timer.SetIsPause(false);
    h.RunSeconds(0.5);
    timer.Dispose();
    h.RunSeconds(1.0);
    // The ticks at 1.5 s and 2.0 s fall in the pause and are dropped, not made up later; the next
    // one comes at 2.5 s, just before the dispose.
    EXPECT_EQ(at, (std::vector<double>{0.5, 1.0, 2.5}));
    EXPECT_FALSE(timer.IsPlaying());
}

} // namespace
