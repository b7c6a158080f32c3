#include "app/timer/CountTimer.h"

#include "engine/rx/FrameStreams.h"

namespace Shared::Timer {

Engine::Rx::Disposable CountTimer::Start(float sec, std::function<void()> callback) {
    const std::uint64_t run = _disp.Begin();
    auto subscription =
        Engine::Rx::Timer(sec).Subscribe([this, run, callback = std::move(callback)](long long) {
            if (!_disp.IsCurrent(run))
                return;
            // Ended before the callback, so a Start from inside it keeps its new delay.
            _disp.End();
            if (callback)
                callback();
        });
    _disp.Attach(run, subscription);
    return subscription;
}

} // namespace Shared::Timer
