#pragma once

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/rx/Observable.h"
#include "engine/rx/RxFrameSystem.h"

// Streams on the engine's frame clock (scaled time), driven by RxFrameSystem in the Update phase. They are
// deterministic under a virtual clock: a tick lands on the first frame whose time reaches it.

namespace Engine::Rx {

// The frame number, once per frame, from the next Update phase on.
inline Observable<long long> EveryUpdate() {
    return Observable<long long>::Create([](const ObserverPtr<long long>& observer) {
        return Runtime::Current().GetSystem<RxFrameSystem>().AddUpdate(observer);
    });
}

// Tick 0 `dueSeconds` after subscribing, then completion. A due of 0 or less ticks inside Subscribe.
inline Observable<long long> Timer(double dueSeconds) {
    return Observable<long long>::Create([dueSeconds](const ObserverPtr<long long>& observer) {
        return Runtime::Current().GetSystem<RxFrameSystem>().AddTimer(dueSeconds, -1.0, observer);
    });
}

// Tick 0 `dueSeconds` after subscribing (inside Subscribe for 0 or less), then one tick every
// `periodSeconds` (every frame for 0 or less); never completes.
inline Observable<long long> Timer(double dueSeconds, double periodSeconds) {
    const double period = std::max(0.0, periodSeconds);
    return Observable<long long>::Create([dueSeconds, period](const ObserverPtr<long long>& observer) {
        return Runtime::Current().GetSystem<RxFrameSystem>().AddTimer(dueSeconds, period, observer);
    });
}

// One tick every `periodSeconds`, the first one period after subscribing.
inline Observable<long long> Interval(double periodSeconds) {
    return Timer(periodSeconds, periodSeconds);
}

} // namespace Engine::Rx
