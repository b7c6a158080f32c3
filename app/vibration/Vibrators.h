#pragma once

#include "app/vibration/IVibrate.h"

// Android: every kind is one medium impact (a plain vibration where the device has no haptics).
class AndroidVibrator : public IVibrate {
public:
    void Initialize() override {}
    void PlayVibrate(VibrateType type) override;
    void Release() override {}
};

// iOS: heavy, medium and light impacts; anything else is a selection change.
class iOSVibrator : public IVibrate {
public:
    void Initialize() override;
    void PlayVibrate(VibrateType type) override;
    void Release() override;

private:
    bool _prepared = false;
};

// No haptic hardware.
class EmptyVibrator : public IVibrate {
public:
    void Initialize() override {}
    void PlayVibrate(VibrateType) override {}
    void Release() override {}
};
