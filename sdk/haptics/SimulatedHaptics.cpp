/*
 * Turns haptic requests into call-log entries, with the kind written as its name and the duration
 * as a plain number.
 */
#include "sdk/haptics/SimulatedHaptics.h"

namespace Sdk {

const char* ToString(HapticKind kind) {
    switch (kind) {
    case HapticKind::Heavy:
        return "Heavy";
    case HapticKind::Medium:
        return "Medium";
    case HapticKind::Light:
        return "Light";
    case HapticKind::Selection:
        return "Selection";
    }
    // Covers a value outside the enumerators.
    return "?";
}

void SimulatedHaptics::Play(HapticKind kind) {
    _log.Add("Play", {ToString(kind)});
}

void SimulatedHaptics::Vibrate(int milliseconds) {
    _log.Add("Vibrate", {LogArg(milliseconds)});
}

} // namespace Sdk
