/*
 * Filters haptic requests, then passes them to a back-end it creates lazily and releases on
 * destruction.
 */
#include "app/vibration/KelVibrateManager.h"

#include "app/vibration/VibratorFactory.h"

void KelVibrateManager::PlayVibrate(VibrateType type) {
    // Tested first because calling an empty std::function throws.
    const bool on = !IsVibeOn || IsVibeOn();
    if (type == VibrateType::None || !on)
        return;
    Vibrator().PlayVibrate(type);
}

IVibrate& KelVibrateManager::Vibrator() {
    if (!_Vibrator)
        _Vibrator = VibratorFactory::GetVibrator();
    return *_Vibrator;
}

void KelVibrateManager::OnDestroy() {
    if (_Vibrator) {
        _Vibrator->Release();
        _Vibrator.reset();
    }
}
