/*
 * Lets an owner drive any haptics back-end through one interface, Initialize first and Release
 * last.
 */
#pragma once

#include "app/vibration/VibrateType.h"

// A platform's haptics back-end.
class IVibrate {
public:
    virtual ~IVibrate() = default;
    virtual void Initialize() = 0;
    virtual void PlayVibrate(VibrateType type) = 0;
    virtual void Release() = 0;
};
