#pragma once

#include "engine/rx/Disposable.h"
#include "sdk/ads/AdTypes.h"
#include "shop_services/ads/KelAbstractAd.h"

// What the interstitial and the rewarded unit share: handlers on their kind's SDK events, registered once
// per unit, and reloads after a failed load with a growing delay (2, 4, 8 ... 64 s; 0 again after a fill).
class KelFullScreenAd : public KelAbstractAd {
public:
    int retryAttempt = 0;

    ~KelFullScreenAd() override { _retryTimer.Dispose(); }

    // Seconds before the reload after the given failure in a row (1 for the first).
    static double RetryDelaySeconds(int attempt);

protected:
    // Asks the SDK to load this unit.
    virtual void Load() = 0;
    virtual void HandleDisplayed() { Run(OnDisplayed); }
    virtual void HandleHidden() = 0;
    virtual void HandleDisplayFailed() = 0;
    // Handlers on events only this kind has; registered once with the others.
    virtual void RegisterKindHandlers(const Engine::LifeRef&) {}
    // Keeps the id and registers the handlers (the first time only), then loads.
    void StartUnit(const std::string& unitId, Sdk::FullScreenAdEvents& events);
    // Events of another unit of the same kind are not this unit's.
    bool IsMine(const std::string& unitId) const { return unitId == AdUnitId; }

private:
    void HandleLoaded();
    void HandleLoadFailed();

    bool _handlersRegistered = false;
    Engine::Rx::Disposable _retryTimer;
};
