/*
 * Counts down by ticks rather than measured time: each unpaused tick raises a counter from which
 * the remaining time is worked out. Start gives the run a number that its callbacks carry, and a
 * tick whose number is no longer current does nothing.
 */
#include "app/timer/CountDownTimer.h"

#include <algorithm>

#include "engine/rx/FrameStreams.h"

namespace Shared::Timer {

CountDownTimer& CountDownTimer::Start(float time, ProgressAction onProgress, CompleteAction onComplete) {
    return Start(time, 1.0f, std::move(onProgress), std::move(onComplete));
}

CountDownTimer& CountDownTimer::Start(float time, float interval, ProgressAction onProgress,
                                      CompleteAction onComplete) {
    // Must precede Begin, because ending a run raises the run number and would make the new one
    // stale.
    Dispose();
    const std::uint64_t run = _disp.Begin();
    _isPlaying = true;
    _isPause = false;
    _remainTime = time;
    // The first tick raises this to 0, so it reports the full time.
    _tick = -1;
    auto subscription =
        Engine::Rx::Timer(0.0, interval)
            .Subscribe([this, run, time, interval, onProgress = std::move(onProgress),
                        onComplete = std::move(onComplete)](
                           long long) { OnTick(run, time, interval, onProgress, onComplete); },
                       [this, run](std::exception_ptr) {
                           if (_disp.IsCurrent(run))
                               Dispose();
                       });
    _disp.Attach(run, std::move(subscription));
    return *this;
}

void CountDownTimer::OnTick(std::uint64_t run, float time, float interval, const ProgressAction& onProgress,
                            const CompleteAction& onComplete) {
    if (!_disp.IsCurrent(run) || _isPause)
        return;
    if (_remainTime > 0.0f) {
        ++_tick;
        // Worked out from the start value, so rounding errors do not add up. With 2.5 s and a 1 s
        // interval it gives 2.5, 1.5, 0.5 and then 0, held there by max.
        _remainTime = std::max(time - interval * static_cast<float>(_tick), 0.0f);
        if (onProgress)
            onProgress(_remainTime);
        return;
    }
    // The first unpaused tick that finds nothing left ends the run, before onComplete, which may start a
    // new one.
    _isPlaying = false;
    _remainTime = 0.0f;
    _disp.End();
    if (onComplete)
        onComplete();
}

void CountDownTimer::Pause() {
    if (!_isPause)
        _isPause = true;
}

void CountDownTimer::Unpause() {
    _isPause = false;
}

void CountDownTimer::Dispose() {
    _isPlaying = false;
    _isPause = false;
    _remainTime = 0.0f;
    _disp.End();
}

} // namespace Shared::Timer
