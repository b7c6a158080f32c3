#pragma once

#include <memory>

#include "engine/core/System.h"
#include "engine/rx/Observer.h"
#include "engine/rx/detail/SafeList.h"

namespace Engine::Rx {

// Slack for comparing frame times: frame steps are floats summed into a double.
inline constexpr double kFrameEpsilon = 1e-7;

// The frame clock the streams use: scaled seconds since start (0 when no engine runs).
double FrameNow();

// Drives the frame-clock streams in the Update phase (after the components' Update): every EveryUpdate
// subscriber once per frame, then every timer that is due, in subscription order. A subscriber that throws
// is logged and stopped; the others go on. Subscriptions made or ended during the pass take effect at once
// for ending and from the next pass for new ones.
class RxFrameSystem : public System {
public:
    RxFrameSystem();

    // The observer hears the frame number once per frame.
    Disposable AddUpdate(ObserverPtr<long long> observer);
    // The observer hears tick 0, 1, 2, ... `due` seconds of frame time from now, then every `period` seconds
    // (at most one tick per frame; a late timer catches up a tick per frame); period < 0 means once, then
    // completion. A due of 0 or less ticks at once, inside this call.
    Disposable AddTimer(double due, double period, ObserverPtr<long long> observer);

    void Update() override;

private:
    struct TimerNode final : Detail::ListNode {
        ObserverPtr<long long> Target;
        double Due = 0.0;
        double Period = -1.0;
        long long Count = 0;
        void Release() override { Target.reset(); }
    };
    std::shared_ptr<Detail::OwnedList<Detail::ObserverNode<long long>>> _updates;
    std::shared_ptr<Detail::OwnedList<TimerNode>> _timers;
};

} // namespace Engine::Rx
