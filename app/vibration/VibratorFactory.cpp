/*
 * Builds an AndroidVibrator and initializes it before handing ownership to the caller.
 */
#include "app/vibration/VibratorFactory.h"

#include "app/vibration/Vibrators.h"

std::unique_ptr<IVibrate> VibratorFactory::GetVibrator() {
    auto vibrator = std::make_unique<AndroidVibrator>();
    vibrator->Initialize();
    return vibrator;
}
