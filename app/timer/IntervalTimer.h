#pragma once

#include <functional>

#include "app/timer/TimerRun.h"

namespace Shared::Timer {

// Calls back every interval on the frame clock, the first call one interval after Start; ticks while paused
// are skipped. Disposed with itself.
class IntervalTimer {
public:
    IntervalTimer() = default;
    IntervalTimer(const IntervalTimer&) = delete;
    IntervalTimer& operator=(const IntervalTimer&) = delete;
    virtual ~IntervalTimer() = default;

    // Set from the first unpaused tick of a run until Dispose.
    bool IsPlaying() const { return _isPlaying; }
    bool IsPause() const { return _isPause; }
    void SetIsPause(bool pause) { _isPause = pause; }

    // Ends a previous run and calls onInterval every `interval` seconds. onComplete runs if the tick stream
    // ends, which it does not; a stream error disposes the timer.
    IntervalTimer& Start(float interval, std::function<void()> onInterval, std::function<void()> onComplete);
    // Stops the run.
    virtual void Dispose();

private:
    bool _isPlaying = false;
    bool _isPause = false;
    TimerRun _disp;
};

} // namespace Shared::Timer
