#pragma once

namespace Sdk {

enum class HapticKind { Heavy, Medium, Light, Selection };
const char* ToString(HapticKind kind);

// The device's haptics: an impact of a kind, or a plain vibration of a duration.
class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticKind kind) = 0;
    virtual void Vibrate(int milliseconds) = 0;
};

} // namespace Sdk
