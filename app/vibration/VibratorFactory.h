#pragma once

#include <memory>

#include "app/vibration/IVibrate.h"

// Picks the haptics back-end. The Android one serves every platform the game ships on.
struct VibratorFactory {
    // A ready back-end (Initialize already called).
    static std::unique_ptr<IVibrate> GetVibrator();
};
