/*
 * Pushes values by hand through the stream operators and compares what comes out, how the stream
 * ends and whether the source is let go. A subject is the source in most tests, and a recorder at
 * the far end collects values, completion and errors. Operators keep their counters and windows
 * per subscription, so two subscribers to the same stream can see different results. The throttle
 * test alone needs a running clock, which the harness supplies.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/rx/Rx.h"
#include "tests/support/Harness.h"

using namespace Engine;
using namespace Engine::Rx;

namespace {

// The handlers capture this, so a recorder must stay in place and outlive the pushes into its
// stream.
struct Recorder {
    std::vector<int> Values;
    bool Completed = false;
    bool Failed = false;
    // The tests drop the returned handle, which does not end the subscription: values still arrive
    // afterwards.
    Disposable Attach(const Observable<int>& stream) {
        return stream.Subscribe([this](int v) { Values.push_back(v); },
                                [this](std::exception_ptr) { Failed = true; }, [this] { Completed = true; });
    }
};

struct OperatorCase {
    std::string Name;
    std::function<Observable<int>(Observable<int>)> Apply;
    std::vector<int> Expected;
    // The input subject is never completed, so a true here means that the operator ended the
    // stream by itself.
    bool Completes;
};

TEST(RxOperators, EachOperatorShapesAPushedSequence) {
    // The doubled 2 and 4 separate operators that drop repeats from those that pass them on.
    const std::vector<int> input{1, 2, 2, 3, 4, 4, 5};
    const std::vector<OperatorCase> cases{
        {"Where", [](auto s) { return s.Where([](int v) { return v % 2 == 0; }); }, {2, 2, 4, 4}, false},
        {"Select",
         [](auto s) { return s.Select([](int v) { return v * 10; }); },
         {10, 20, 20, 30, 40, 40, 50},
         false},
        {"Skip", [](auto s) { return s.Skip(5); }, {4, 5}, false},
        {"Take", [](auto s) { return s.Take(2); }, {1, 2}, true},
        {"Take(0)", [](auto s) { return s.Take(0); }, {}, true},
        {"First", [](auto s) { return s.First(); }, {1}, true},
        {"DistinctUntilChanged", [](auto s) { return s.DistinctUntilChanged(); }, {1, 2, 3, 4, 5}, false},
        {"Pairwise",
         [](auto s) {
             // Packs a pair into one number so that it fits the int recorder: 1 then 2 becomes 12.
             // Seven inputs give six pairs, since the first value has no predecessor.
             return s.Pairwise().Select([](const Pair<int>& p) { return p.Previous * 10 + p.Current; });
         },
         {12, 22, 23, 34, 44, 45},
         false},
        {"AsUnitObservable", [](auto s) { return s.AsUnitObservable().Select([](Unit) { return 0; }); },
         std::vector<int>(7, 0), false},
        {"chained",
         [](auto s) { return s.DistinctUntilChanged().Skip(1).Where([](int v) { return v > 2; }).Take(2); },
         {3, 4},
         true},
    };
    // The chained row combines several steps: dropping repeats leaves 1 to 5, the skip removes 1,
    // the filter removes 2, and the take ends the stream after 3 and 4.
    for (const auto& c : cases) {
        // A new subject for every row keeps observers of one operator out of the next row's check.
        Subject<int> subject;
        Recorder r;
        r.Attach(c.Apply(subject));
        for (int v : input)
            subject.OnNext(v);
        EXPECT_EQ(r.Values, c.Expected) << c.Name;
        EXPECT_EQ(r.Completed, c.Completes) << c.Name;
        if (c.Completes) {
            EXPECT_FALSE(subject.HasObservers())
                << c.Name << ": a finished operator must let go of its source";
        }
    }
}

TEST(RxOperators, EveryOperatorSubscriptionHasItsOwnState) {
    Subject<int> subject;
    // The count belongs to the subscription and not to this shared stream, so late gets its own
    // two values, 2 and 3, although early had already used up one.
    auto firstTwo = subject.Take(2);
    Recorder early, late;
    early.Attach(firstTwo);
    subject.OnNext(1);
    late.Attach(firstTwo);
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(early.Values, (std::vector<int>{1, 2}));
    EXPECT_EQ(late.Values, (std::vector<int>{2, 3}));
}

TEST(RxOperators, AThrowingSelectorEndsTheStreamWithItsError) {
    Subject<int> subject;
    Recorder r;
    r.Attach(subject.Select([](int v) {
        if (v == 2)
            throw std::runtime_error("bad value");
        return v;
    }));
    subject.OnNext(1);
    // The selector's exception does not reach this call. It arrives at the recorder as an error
    // and ends the subscription, so 3 is not seen.
    subject.OnNext(2);
    subject.OnNext(3);
    EXPECT_EQ(r.Values, (std::vector<int>{1}));
    EXPECT_TRUE(r.Failed);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(RxOperators, DoRunsItsActionBeforeTheValueGoesOn) {
    Subject<int> subject;
    std::vector<std::string> order;
    // Each value passes the side action and the subscriber before the next one is pushed, so the
    // entries alternate.
    subject.Do([&](int v) { order.push_back("do" + std::to_string(v)); }).Subscribe([&](int v) {
        order.push_back("next" + std::to_string(v));
    });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(order, (std::vector<std::string>{"do1", "next1", "do2", "next2"}));
}

TEST(RxOperators, CombineLatestWaitsForEverySourceThenSendsTheLatestOfAll) {
    // A reactive property hands its current value to a new subscriber, so coins counts as having
    // sent 100 from the start and the combination waits for the others.
    ReactiveProperty<int> coins(100);
    Subject<int> offset;
    Subject<bool> flag;
    std::vector<int> sums;
    CombineLatest(coins, offset, [](int c, int o) { return c + o; }).Subscribe([&](int v) {
        sums.push_back(v);
    });
    std::vector<std::string> triples;
    CombineLatest(coins, offset, flag, [](int c, int o, bool f) {
        return std::to_string(c) + "/" + std::to_string(o) + "/" + (f ? "y" : "n");
    }).Subscribe([&](const std::string& s) { triples.push_back(s); });

    EXPECT_TRUE(sums.empty()) << "offset has sent nothing yet";
    // The sums go 100 - 50 = 50, then 150 - 50 = 100, then 150 + 0 = 150, one for each change of
    // either source.
    offset.OnNext(-50);
    coins.SetValue(150);
    offset.OnNext(0);
    EXPECT_EQ(sums, (std::vector<int>{50, 100, 150}));
    // The triple gets its last missing source here, so it sends a single value built from the
    // latest 150 and 0. The earlier changes are not replayed.
    flag.OnNext(true);
    coins.SetValue(7);
    EXPECT_EQ(triples, (std::vector<std::string>{"150/0/y", "7/0/y"}));
}

TEST(RxOperators, CombineLatestCompletesWhenAllSourcesHaveOrOneEndsEmpty) {
    Subject<int> a, b;
    Recorder both;
    both.Attach(CombineLatest(a, b, [](int x, int y) { return x + y; }));
    a.OnNext(1);
    b.OnNext(2);
    a.OnCompleted();
    EXPECT_FALSE(both.Completed);
    // The completed source keeps its last value, so this still sends 1 + 3 = 4.
    b.OnNext(3);
    b.OnCompleted();
    EXPECT_EQ(both.Values, (std::vector<int>{3, 4}));
    EXPECT_TRUE(both.Completed);

    Subject<int> c, d;
    Recorder empty;
    empty.Attach(CombineLatest(c, d, [](int x, int y) { return x + y; }));
    // c ends without a value, so no pair can ever form. The result completes at once and lets go
    // of d.
    c.OnCompleted();
    EXPECT_TRUE(empty.Completed);
    EXPECT_FALSE(d.HasObservers());
}

TEST(RxOperators, ThrottleFirstDropsValuesInsideEachSubscriptionsOwnWindow) {
    TestSupport::Harness h(0.0625f); // exact binary steps, so the times below are exact
    Subject<Unit> clicks;
    int first = 0, second = 0;
    clicks.ThrottleFirst(0.3).Subscribe([&] { ++first; });
    clicks.OnNext(); // t = 0: accepted, window to 0.3
    h.RunFrames(2);
    // The second subscription is made from the same subject at 0.125 and has had no click yet, so
    // its window starts with the next one.
    clicks.ThrottleFirst(0.3).Subscribe([&] { ++second; });
    clicks.OnNext(); // t = 0.125: dropped by the first, accepted by the new subscription (window to 0.425)
    h.RunFrames(2);
    clicks.OnNext(); // t = 0.25: dropped by both
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    h.RunFrames(1);
    clicks.OnNext(); // t = 0.3125: the first window is over, the second is not
    // The click dropped at 0.25 did not restart the window. Had it done so, the window would have
    // run to 0.55 and this click would have been lost too.
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
}

} // namespace
