#pragma once

#include <functional>

#include "app/mvvm/Singleton.h"
#include "engine/core/Life.h"

// The facade over the ad-mediation SDK. The boot starts it here; the units and pacing build on this start.
class AdService : public Shared::Singleton<AdService> {
public:
    // True once the SDK reported its start and the units were started.
    bool IsMaxInitialized = false;
    // Starts the SDK; when it reports its start: consent from the data-sharing flag, not age-restricted, the
    // bottom banner made (hidden), the interstitial and rewarded units loading, onSdkInit, then
    // IsMaxInitialized.
    void InitSdk(std::function<void()> onSdkInit);

private:
    friend class Shared::Singleton<AdService>;
    AdService() = default;
    void OnSdkInitialized();
    std::function<void()> _onSdkInit;
    Engine::LifeOwner _life;
};
