#pragma once

#include "sdk/core/CallLog.h"
#include "sdk/haptics/IHaptics.h"

namespace Sdk {

// A desktop has nothing to move: each request is only logged ("Play(Heavy)", "Vibrate(40)").
class SimulatedHaptics final : public IHaptics {
public:
    using Interface = IHaptics;

    void Play(HapticKind kind) override;
    void Vibrate(int milliseconds) override;

    const CallLog& Log() const { return _log; }

private:
    CallLog _log{"Sdk.Haptics"};
};

} // namespace Sdk
