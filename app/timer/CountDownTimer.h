#pragma once

#include <functional>

#include "app/timer/TimerRun.h"

namespace Shared::Timer {

// Counts a time down in steps on the frame clock and reports the remaining seconds: a start with 3 s and a
// 1 s interval reports 3 at once, then 2, 1 and 0 at 1, 2 and 3 s, and completes at 4 s. Ticks while paused
// are skipped and do not count, so a pause stretches the countdown by whole intervals. Disposed with itself.
class CountDownTimer {
public:
    using ProgressAction = std::function<void(float)>;
    using CompleteAction = std::function<void()>;

    CountDownTimer() = default;
    CountDownTimer(const CountDownTimer&) = delete;
    CountDownTimer& operator=(const CountDownTimer&) = delete;
    virtual ~CountDownTimer() = default;

    bool IsPlaying() const { return _isPlaying; }
    bool IsPause() const { return _isPause; }
    float RemainTime() const { return _remainTime; }

    // Start with an interval of 1 s.
    CountDownTimer& Start(float time, ProgressAction onProgress, CompleteAction onComplete);
    // Ends any previous run (without its onComplete) and starts counting `time` down by `interval`;
    // onProgress takes the remaining seconds. Either action may be empty.
    CountDownTimer& Start(float time, float interval, ProgressAction onProgress, CompleteAction onComplete);

    void Pause();
    void Unpause();
    // Stops the run without onComplete; RemainTime reads 0.
    virtual void Dispose();

private:
    void OnTick(std::uint64_t run, float time, float interval, const ProgressAction& onProgress,
                const CompleteAction& onComplete);

    bool _isPlaying = false;
    bool _isPause = false;
    float _remainTime = 0.0f;
    int _tick = -1;
    TimerRun _disp;
};

} // namespace Shared::Timer
