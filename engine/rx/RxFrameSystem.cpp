#include "engine/rx/RxFrameSystem.h"

#include "engine/core/Runtime.h"
#include "engine/rx/detail/Sink.h"

namespace Engine::Rx {

double FrameNow() {
    return Runtime::HasCurrent() ? Runtime::Current().GetTime().TimeSinceStart : 0.0;
}

namespace {
// Runs one delivery; a throwing subscriber is logged and stopped so the frame goes on.
template <typename F> void Deliver(Detail::ListNode& node, F&& f) {
    try {
        f();
    } catch (...) {
        Detail::LogStreamError("rx: a frame-clock subscriber threw and was stopped",
                               std::current_exception());
        node.Dispose();
    }
}
} // namespace

RxFrameSystem::RxFrameSystem()
    : _updates(std::make_shared<Detail::OwnedList<Detail::ObserverNode<long long>>>()),
      _timers(std::make_shared<Detail::OwnedList<TimerNode>>()) {}

Disposable RxFrameSystem::AddUpdate(ObserverPtr<long long> observer) {
    return Disposable(Detail::AddObserver(_updates->List, _updates, std::move(observer)));
}

Disposable RxFrameSystem::AddTimer(double due, double period, ObserverPtr<long long> observer) {
    const double now = FrameNow();
    long long first = 0;
    if (due <= 0) {
        observer->OnNext(0);
        if (period < 0) {
            observer->OnCompleted();
            return Disposable();
        }
        first = 1;
        due = period;
    }
    auto node = std::make_shared<TimerNode>();
    node->Owner = _timers;
    node->Target = std::move(observer);
    node->Due = now + due;
    node->Period = period;
    node->Count = first;
    _timers->List.Add(node);
    return Disposable(std::move(node));
}

void RxFrameSystem::Update() {
    // The lists are shared with their nodes; holding them keeps a walk safe whatever a subscriber does.
    auto updates = _updates;
    auto timers = _timers;
    const long long frame = Runtime::Current().GetTime().FrameCount;
    const double now = FrameNow();

    updates->List.Walk([&](Detail::ObserverNode<long long>& node) {
        Deliver(node, [&] { node.Target->OnNext(frame); });
        return true;
    });

    timers->List.Walk([&](TimerNode& node) {
        if (now + kFrameEpsilon < node.Due)
            return true;
        const long long tick = node.Count++;
        const bool once = node.Period < 0;
        if (once) {
            // Ended before the callbacks, so a dispose from inside them is a no-op.
            node.Live = false;
            timers->List.OnRemoved();
        } else {
            node.Due += node.Period;
        }
        Deliver(node, [&] {
            node.Target->OnNext(tick);
            if (once)
                node.Target->OnCompleted();
        });
        return true;
    });
}

} // namespace Engine::Rx
