#include "app/vibration/Vibrators.h"

#include "sdk/Services.h"
#include "sdk/haptics/IHaptics.h"

void AndroidVibrator::PlayVibrate(VibrateType /*type*/) {
    // The device stand-in falls back to a plain vibration itself where it has no haptics; the desktop has
    // no controller rumble to add.
    Sdk::Services::Haptics().Play(Sdk::HapticKind::Medium);
}

void iOSVibrator::Initialize() {
    _prepared = true;
}

void iOSVibrator::PlayVibrate(VibrateType type) {
    if (!_prepared)
        return;
    auto& haptics = Sdk::Services::Haptics();
    switch (type) {
    case VibrateType::Heavy:
        haptics.Play(Sdk::HapticKind::Heavy);
        break;
    case VibrateType::Medium:
        haptics.Play(Sdk::HapticKind::Medium);
        break;
    case VibrateType::Light:
        haptics.Play(Sdk::HapticKind::Light);
        break;
    default:
        haptics.Play(Sdk::HapticKind::Selection);
        break;
    }
}

void iOSVibrator::Release() {
    _prepared = false;
}
