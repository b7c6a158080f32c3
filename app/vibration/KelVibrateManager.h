#pragma once

#include <functional>
#include <memory>

#include "app/mvvm/SingletonComponent.h"
#include "app/vibration/IVibrate.h"

// The one entry point for haptic feedback, kept across scene loads. Silent while the player's vibration
// option is off.
class KelVibrateManager : public Shared::KelSingletonComponent<KelVibrateManager> {
public:
    // Reads the player's vibration option; the boot scene installs it. Without one, vibration is on.
    std::function<bool()> IsVibeOn;

    // Nothing for None or with the option off; else the back-end (made on first use) plays the type.
    void PlayVibrate(VibrateType type);
    // The back-end, made on first use.
    IVibrate& Vibrator();
    bool HasVibrator() const { return _Vibrator != nullptr; }

protected:
    void OnDestroy() override;

private:
    std::unique_ptr<IVibrate> _Vibrator;
};
