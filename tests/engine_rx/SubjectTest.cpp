/*
 * Exercises a Subject whose subscribers change it while it is delivering: they dispose themselves
 * or others, subscribe, publish again or destroy it. Handlers record what they receive, so the
 * expected lists show who heard what and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/Rx.h"

using namespace Engine;
using namespace Engine::Rx;

namespace {

TEST(RxSubject, SubscribersThatDisposeOrSubscribeDuringDeliveryNeverDisturbTheOthers) {
    Subject<int> subject;
    std::vector<std::string> log;
    Disposable a, b, c, late;
    a = subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        if (v == 1) {
            a.Dispose(); // itself
            b.Dispose(); // the next one: hears nothing more, not even this value
            // Added while 1 is being delivered, so it first hears 2.
            late = subject.Subscribe([&](int w) { log.push_back("late" + std::to_string(w)); });
        }
    });
    b = subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    c = subject.Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
    subject.OnNext(1);
    subject.OnNext(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1", "c2", "late2"}));
    EXPECT_TRUE(a.IsDisposed());
    EXPECT_FALSE(c.IsDisposed());
}

TEST(RxSubject, AValuePublishedFromInsideADeliveryReachesEveryoneBeforeTheOuterCallReturns) {
    Subject<int> subject;
    std::vector<std::string> log;
    subject.Subscribe([&](int v) {
        log.push_back("a" + std::to_string(v));
        // The nested call runs to its end first, so the second subscriber hears 2 before 1.
        if (v == 1)
            subject.OnNext(2);
    });
    subject.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
    subject.OnNext(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST(RxSubject, TheEndReachesCurrentAndLaterSubscribersAndNothingFollowsIt) {
    Subject<int> subject;
    int values = 0, completions = 0;
    subject.Subscribe([&](int) { ++values; }, [&] { ++completions; });
    subject.OnCompleted();
    subject.OnNext(1);
    // A subscriber that arrives after the end is completed at once, without a value.
    subject.Subscribe([&](int) { ++values; }, [&] { ++completions; });
    EXPECT_EQ(values, 0);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(subject.HasObservers());
}

TEST(RxSubject, ASubscriberMayDestroyTheSubjectItListensTo) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<int> seen;
    subject->Subscribe([&](int v) {
        seen.push_back(v);
        // The subject dies in the middle of its own OnNext, and the second subscriber still has to
        // get 1, recorded as 10; the delivery therefore can't depend on the Subject object staying
        // alive.
        subject.reset();
    });
    subject->Subscribe([&](int v) { seen.push_back(v * 10); });
    subject->OnNext(1);
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
}

} // namespace
