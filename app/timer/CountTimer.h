#pragma once

#include <functional>

#include "app/timer/TimerRun.h"

namespace Shared::Timer {

// Calls back once after a delay on the frame clock. A new Start cancels a pending delay; the callback may
// start the timer again (that new delay stands). Disposed with itself.
class CountTimer {
public:
    CountTimer() = default;
    CountTimer(const CountTimer&) = delete;
    CountTimer& operator=(const CountTimer&) = delete;

    // True while a delay is pending.
    bool IsPlaying() const { return _disp.HasSubscription(); }

    // Cancels a pending delay, then after `sec` seconds calls `callback` (when given) and ends. Returns the
    // delay's subscription.
    Engine::Rx::Disposable Start(float sec, std::function<void()> callback);
    // Cancels the pending delay and forgets it.
    void Dispose() { _disp.End(); }

private:
    TimerRun _disp;
};

} // namespace Shared::Timer
