/*
 * Checks that subscriptions end with the component or the composite they were added to. The order
 * at destruction matters: OnDestroy runs first, then the component's subscriptions are ended, and
 * a subscription added during that ending is disposed at once. Destroying is queued, so the tests
 * run a frame before they look at the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/rx/Rx.h"
#include "tests/support/Harness.h"

using namespace Engine;
using namespace Engine::Rx;

namespace {

// Fires its own stream when destroyed, as a popup reports that it has hidden.
struct Panel : Component {
    Subject<Unit> OnHide;
    // Works for the panel's own subscribers because their subscriptions are still open while
    // OnDestroy runs.
    void OnDestroy() override { OnHide.OnNext(); }
};

TEST(RxLifetime, ASubscriptionAddedToAComponentEndsRightAfterItsOnDestroy) {
    TestSupport::Harness h;
    Subject<int> model;
    auto* listener = GameObject::Create("Listener")->AddComponent<Panel>();
    std::vector<int> seen;
    int hides = 0;
    auto sub = model.Subscribe([&](int v) { seen.push_back(v); }).AddTo(listener);
    listener->OnHide.Subscribe([&] { ++hides; }).AddTo(listener);

    model.OnNext(1);
    GameObject::Destroy(&listener->GetGameObject());
    model.OnNext(2); // destroy is queued: the owner is still alive this frame
    h.RunFrames(1);
    // By now the frame has carried out the destroy, so 3 is not seen while 2 still was.
    model.OnNext(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(hides, 1) << "the owner's own OnDestroy stream still reaches its subscribers";
    EXPECT_TRUE(sub.IsDisposed());
    EXPECT_FALSE(model.HasObservers());
}

TEST(RxLifetime, AFrameTimerOfADestroyedOwnerNeverFires) {
    TestSupport::Harness h;
    auto* owner = GameObject::Create("Cell")->AddComponent<Panel>();
    int ticks = 0;
    Interval(0.1).Subscribe([&] { ++ticks; }).AddTo(owner);
    h.RunSeconds(0.25);
    GameObject::Destroy(owner);
    h.RunSeconds(1.0);
    // Ticks fell at about 0.1 and 0.2. The full second after the destroy would have added about
    // ten more.
    EXPECT_EQ(ticks, 2);
}

TEST(RxLifetime, AddingToAnOwnerWhoseSubscriptionsAreEndingOrToNoOwnerDisposesAtOnce) {
    TestSupport::Harness h;
    Subject<int> s;
    // A subscription made while an owner's subscriptions are being ended goes with them.
    auto* dying = GameObject::Create("Dying")->AddComponent<Panel>();
    Disposable lateBinding;
    dying->OnHide.Subscribe([&] {}).AddTo(dying);
    // The action runs while dying's subscriptions are being ended, and it tries to add a new one
    // to that same owner. Joining the list then would leave it open with nobody to end it.
    Disposable::Create([&] { lateBinding = s.Subscribe([](int) {}).AddTo(dying); }).AddTo(dying);
    GameObject::Destroy(dying);
    h.RunFrames(1);
    EXPECT_TRUE(lateBinding.IsDisposed());

    EXPECT_TRUE(s.Subscribe([](int) {}).AddTo(nullptr).IsDisposed());
    EXPECT_FALSE(s.HasObservers());
}

TEST(RxLifetime, ACompositeDisposesItsSubscriptionsTogetherAndAtTheLatestWithItself) {
    Subject<int> s;
    int seen = 0;
    {
        CompositeDisposable bag;
        s.Subscribe([&](int) { ++seen; }).AddTo(bag);
        s.Subscribe([&](int) { ++seen; }).AddTo(bag);
        s.OnNext(1);
        // Clear ends the two subscriptions but leaves the bag usable, so the one added next hears
        // 3. The total is 2 for the first value, 0 for the second and 1 for the third.
        bag.Clear();
        s.OnNext(2);
        s.Subscribe([&](int) { ++seen; }).AddTo(bag);
        s.OnNext(3);
    }
    s.OnNext(4);
    EXPECT_EQ(seen, 3);
    EXPECT_FALSE(s.HasObservers());

    CompositeDisposable done;
    // Unlike Clear, Dispose is final: whatever is added afterwards is disposed on the spot.
    done.Dispose();
    EXPECT_TRUE(s.Subscribe([](int) {}).AddTo(done).IsDisposed());
}

} // namespace
