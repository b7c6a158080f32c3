/*
 * Checks streams driven by frames and by events: when they tick, in what order, and how they end.
 * The harness advances the clock by a fixed step, so tick times can be compared as exact text. The
 * later tests cover subscribers that dispose or throw during a tick, and events that are gone
 * before their subscription is disposed.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/rx/Rx.h"
#include "tests/support/Harness.h"

using namespace Engine;
using namespace Engine::Rx;

namespace {

// One sixteenth of a second has an exact binary form, so 4 frames make exactly 0.25 and a tick
// does not slip to the next frame through rounding.
constexpr float kFrame = 0.0625f; // exact binary steps

TEST(RxFrameStreams, TimersTickOnTheFrameClockAndEveryUpdateOncePerFrame) {
    TestSupport::Harness h(kFrame);
    std::vector<std::string> log;
    auto at = [&](const std::string& what) { log.push_back(what + "@" + std::to_string(Time::Now())); };
    bool timerDone = false;
    Timer(0.25).Subscribe([&](long long n) { at("timer" + std::to_string(n)); }, [&] { timerDone = true; });
    Interval(0.5).Take(2).Subscribe([&](long long n) { at("interval" + std::to_string(n)); });
    // The first tick is due at once and the second at 0.5. There it follows interval0, which was
    // subscribed earlier and is due in the same frame.
    Timer(0.0, 0.5).Take(2).Subscribe([&](long long n) { at("now" + std::to_string(n)); });
    int frames = 0;
    auto every = EveryUpdate().Subscribe([&] { ++frames; });

    EXPECT_EQ(log, (std::vector<std::string>{"now0@0.000000"})) << "a due of 0 ticks inside Subscribe";
    h.RunSeconds(1.5);
    // Disposed before the three extra frames, so the count stays at 1.5 / 0.0625 = 24.
    every.Dispose();
    h.RunFrames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"now0@0.000000", "timer0@0.250000", "interval0@0.500000",
                                             "now1@0.500000", "interval1@1.000000"}));
    EXPECT_TRUE(timerDone);
    EXPECT_EQ(frames, 24);
}

TEST(RxFrameStreams, ATimerSubscriberMayDisposeItselfAndOthersDuringItsTick) {
    TestSupport::Harness h(kFrame);
    std::vector<std::string> log;
    // Declared ahead of the subscriptions because the first handler captures them by reference and
    // disposes or assigns them while it runs.
    Disposable first, second, third, added;
    first = Interval(0.25).Subscribe([&](long long n) {
        log.push_back("first" + std::to_string(n));
        // The handler goes on after ending its own subscription, so its captures must stay alive
        // until it returns.
        first.Dispose();
        second.Dispose(); // due in the same frame, later in the list
        // Counts from the current tick at 0.25, so it is first due at 0.5, where it comes after
        // third.
        added = Interval(0.25).Subscribe([&](long long m) { log.push_back("added" + std::to_string(m)); });
    });
    second = Interval(0.25).Subscribe([&](long long n) { log.push_back("second" + std::to_string(n)); });
    third = Interval(0.25).Subscribe([&](long long n) { log.push_back("third" + std::to_string(n)); });
    h.RunSeconds(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"first0", "third0", "third1", "added0"}));
}

TEST(RxFrameStreams, ASubscriberThatThrowsIsLoggedAndStoppedWhileTheOthersGoOn) {
    TestSupport::Harness h(kFrame);
    std::vector<std::string> errors;
    // The sink receives a view, so the text is copied into a string to be checked later.
    Log::SetSink([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Error)
            errors.emplace_back(m);
    });
    int bad = 0, good = 0;
    EveryUpdate().Subscribe([&] {
        ++bad;
        throw std::runtime_error("broken view");
    });
    EveryUpdate().Subscribe([&] { ++good; });
    h.RunFrames(3);
    // The sink refers to a local vector, so it must be taken out before the test returns.
    Log::SetSink(nullptr);
    // The first throw ends that subscription, which is why three frames raise bad once and log one
    // error, while the other subscriber counts all three.
    EXPECT_EQ(bad, 1);
    EXPECT_EQ(good, 3);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("broken view"), std::string::npos);
}

TEST(RxFromEvent, AnEventStreamsItsArgumentsAndDisposeRemovesTheListener) {
    LifeOwner owner;
    Event<int> changed;
    Event<> clicked;
    std::vector<int> values;
    int clicks = 0;
    auto sub = FromEvent(changed, owner.Ref()).Subscribe([&](int v) { values.push_back(v); });
    FromEvent(clicked, owner.Ref()).Subscribe([&] { ++clicks; });
    changed.Invoke(4);
    clicked.Invoke();
    // After this the second Invoke finds no listener, so 5 is not recorded.
    sub.Dispose();
    changed.Invoke(5);
    EXPECT_EQ(values, (std::vector<int>{4}));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(changed.ListenerCount(), 0u);
}

TEST(RxFromEvent, DisposingAfterTheEventsOwnerIsGoneDoesNotTouchTheEvent) {
    // Declared outside the block so that the subscription outlives both the owner and the event.
    Disposable sub;
    {
        auto owner = std::make_unique<LifeOwner>();
        auto event = std::make_unique<Event<int>>();
        sub = FromEvent(*event, owner->Ref()).Subscribe([](int) {});
        owner.reset();
        event.reset();
    }
    sub.Dispose(); // would write into the freed event without the owner check (the sanitizer build catches
                   // it)
    EXPECT_TRUE(sub.IsDisposed());
}

} // namespace
