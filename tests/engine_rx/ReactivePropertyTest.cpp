/*
 * Checks what subscribers of a ReactiveProperty, a property derived from a stream and a
 * ReactiveCollection hear, and in which order. Handlers append to local vectors or counters, which
 * are compared straight after the calls with no frame run in between, so delivery has to finish
 * inside Subscribe, SetValue, Dispose or Add. The stream case also pins down lifetime: which
 * handles and subscriptions keep a derived property attached to its sources.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/rx/Rx.h"

using namespace Engine;
using namespace Engine::Rx;

namespace {

TEST(RxReactiveProperty, SubscribersGetTheCurrentValueThenOnlyChangesUnlessForced) {
    ReactiveProperty<int> count(5);
    ReadOnlyReactiveProperty<int> view = count;
    std::vector<int> seen;
    view.Subscribe([&](int v) { seen.push_back(v); });
    // Equal to the current value, so nothing is delivered; the forced call below repeats 6 and is
    // delivered all the same.
    count.SetValue(5);
    count.SetValue(6);
    count.SetValueAndForceNotify(6);
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 6}));
    EXPECT_EQ(view.Value(), 6);
}

TEST(RxReactiveProperty, DisposeCompletesSubscribersAndFreezesTheValue) {
    ReactiveProperty<std::string> text("a");
    int completions = 0;
    std::vector<std::string> seen;
    text.Subscribe([&](const std::string& v) { seen.push_back(v); }, [&] { ++completions; });
    text.Dispose();
    text.SetValue("b");
    // Subscribing after Dispose gives no value, only an immediate completion, which takes the
    // count from 1 to 2.
    text.Subscribe([&](const std::string& v) { seen.push_back(v); }, [&] { ++completions; });
    EXPECT_EQ(seen, (std::vector<std::string>{"a"}));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(text.Value(), "a");
}

TEST(RxReactiveProperty, ASubscriberThatSetsTheValueLeavesEveryoneOnTheLatestValue) {
    ReactiveProperty<int> value(0);
    std::vector<int> clamped, follower;
    value.Subscribe([&](int v) {
        clamped.push_back(v);
        // The nested SetValue(10) reaches both subscribers before the outer delivery of 50 gets to
        // the follower, which then has to be skipped for 50. The guard ends the recursion, since
        // 10 is not above 10.
        if (v > 10)
            value.SetValue(10);
    });
    value.Subscribe([&](int v) { follower.push_back(v); });
    value.SetValue(50);
    EXPECT_EQ(clamped, (std::vector<int>{0, 50, 10}));
    EXPECT_EQ(follower, (std::vector<int>{0, 10})) << "the stale 50 must not arrive after 10";
    EXPECT_EQ(value.Value(), 10);
}

TEST(RxReactiveProperty, TakeOfTheCurrentValueEndsDuringSubscribe) {
    ReactiveProperty<int> value(3);
    std::vector<int> seen;
    bool completed = false;
    // Completion runs inside Subscribe, before d is assigned, so the returned handle must already
    // count as disposed.
    auto d = value.First().Subscribe([&](int v) { seen.push_back(v); }, [&] { completed = true; });
    value.SetValue(4);
    EXPECT_EQ(seen, (std::vector<int>{3}));
    EXPECT_TRUE(completed);
    EXPECT_TRUE(d.IsDisposed());
}

TEST(RxReactiveProperty, APropertyMadeFromAStreamFollowsItWhileAHandleOrSubscriberLives) {
    ReactiveProperty<int> wallet(100);
    ReactiveProperty<int> offset(0);
    auto count = [&] {
        return CombineLatest(wallet, offset, [](int c, int o) { return c + o; }).ToReadOnlyReactiveProperty();
    };

    std::vector<int> shown;
    Disposable binding;
    {
        auto property = count(); // a new property per read, as a screen model hands it out
        EXPECT_EQ(property.Value(), 100);
        binding = property.Subscribe([&](int v) { shown.push_back(v); });
    }
    // The local property is gone, yet the binding keeps the chain alive: 100 - 50 gives 50, then
    // 150 - 50 gives 100.
    offset.SetValue(-50);
    wallet.SetValue(150);
    EXPECT_EQ(shown, (std::vector<int>{100, 50, 100}));

    // Nobody left: the property lets go of its sources.
    Subject<int> source;
    {
        auto unused = source.ToReadOnlyReactiveProperty();
        EXPECT_TRUE(source.HasObservers());
    }
    EXPECT_FALSE(source.HasObservers());
    auto followed = source.ToReadOnlyReactiveProperty();
    auto sub = followed.Subscribe([](int) {});
    source.OnNext(7);
    EXPECT_EQ(followed.Value(), 7);
    // Dropping the handle leaves sub as the only thing that holds the source.
    followed = ReadOnlyReactiveProperty<int>();
    EXPECT_TRUE(source.HasObservers()) << "still subscribed";
    sub.Dispose();
    EXPECT_FALSE(source.HasObservers());
    binding.Dispose();
}

TEST(RxReactiveCollection, AddsAndRemovesAreReportedAfterTheListChanged) {
    ReactiveCollection<std::string> items;
    std::vector<std::string> log;
    items.ObserveAdd().Subscribe([&](const CollectionAddEvent<std::string>& e) {
        log.push_back("+" + e.Value + "@" + std::to_string(e.Index) + "/" + std::to_string(items.Count()));
    });
    items.ObserveRemove().Subscribe([&](const CollectionRemoveEvent<std::string>& e) {
        log.push_back("-" + e.Value + "@" + std::to_string(e.Index) + "/" + std::to_string(items.Count()));
    });
    items.Add("coin");
    items.Add("pack");
    items.Add("noads");
    EXPECT_TRUE(items.Remove("pack"));
    EXPECT_FALSE(items.Remove("pack"));
    EXPECT_FALSE(items.RemoveAt(5));
    // With pack gone, index 1 now names noads; the failed calls above add no log entry.
    EXPECT_TRUE(items.RemoveAt(1));
    EXPECT_EQ(log,
              (std::vector<std::string>{"+coin@0/1", "+pack@1/2", "+noads@2/3", "-pack@1/2", "-noads@1/1"}));
    EXPECT_EQ(items.Items(), (std::vector<std::string>{"coin"}));
}

} // namespace
