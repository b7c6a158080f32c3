#pragma once

#include <cstdint>

#include "engine/rx/Disposable.h"

namespace Shared::Timer {

// The running subscription of a timer, with a run number: a tick of an ended run, or a run that ended while
// it was being subscribed (a due time of 0 ticks at once), never touches the current one.
class TimerRun {
public:
    TimerRun() = default;
    TimerRun(const TimerRun&) = delete;
    TimerRun& operator=(const TimerRun&) = delete;
    ~TimerRun() { End(); }

    // Ends the previous run and numbers a new one.
    std::uint64_t Begin() {
        End();
        return _current;
    }
    // Keeps `subscription` as the running one, unless its run has already ended.
    void Attach(std::uint64_t run, Engine::Rx::Disposable subscription) {
        if (IsCurrent(run))
            _subscription = std::move(subscription);
        else
            subscription.Dispose();
    }
    bool IsCurrent(std::uint64_t run) const { return run == _current; }
    // A run's subscription is held and live.
    bool HasSubscription() const { return !_subscription.IsDisposed(); }
    // Ends the current run: disposes its subscription and forgets it.
    void End() {
        Engine::Rx::Disposable sub = std::move(_subscription);
        _subscription = Engine::Rx::Disposable();
        ++_current;
        sub.Dispose();
    }

private:
    Engine::Rx::Disposable _subscription;
    std::uint64_t _current = 0;
};

} // namespace Shared::Timer
