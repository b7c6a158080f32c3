/*
 * Repeats a callback on a tick stream until disposed; the run number captured at Start keeps
 * callbacks of a replaced run from acting on its successor.
 */
#include "app/timer/IntervalTimer.h"

#include "engine/rx/FrameStreams.h"

namespace Shared::Timer {

IntervalTimer& IntervalTimer::Start(float interval, std::function<void()> onInterval,
                                    std::function<void()> onComplete) {
    Dispose();
    const std::uint64_t run = _disp.Begin();
    auto subscription = Engine::Rx::Interval(interval).Subscribe(
        [this, run, onInterval = std::move(onInterval)](long long) {
            if (!_disp.IsCurrent(run) || _isPause)
                return;
            // Set before the callback, so a Dispose from inside it is not overwritten.
            _isPlaying = true;
            if (onInterval)
                onInterval();
        },
        [this, run](std::exception_ptr) {
            if (_disp.IsCurrent(run))
                Dispose();
        },
        [this, run, onComplete = std::move(onComplete)] {
            if (_disp.IsCurrent(run) && onComplete)
                onComplete();
        });
    _disp.Attach(run, std::move(subscription));
    return *this;
}

void IntervalTimer::Dispose() {
    // The pause flag is left alone, so a timer paused before Start begins its new run paused.
    _isPlaying = false;
    _disp.End();
}

} // namespace Shared::Timer
