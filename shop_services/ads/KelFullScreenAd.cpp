/*
 * Drives the load cycle shared by full-screen units: StartUnit binds the SDK events and loads, a
 * fill resets the failure count, and a failed load schedules another. What happens on hiding or a
 * failed display is left to the derived unit.
 */
#include "shop_services/ads/KelFullScreenAd.h"

#include <algorithm>

#include "engine/rx/FrameStreams.h"

double KelFullScreenAd::RetryDelaySeconds(int attempt) {
    // Attempt 1 gives 2 s, 3 gives 8 s, and 6 or more stays at 64 s; the clamp also keeps the
    // shift in range.
    return static_cast<double>(1 << std::clamp(attempt, 1, 6));
}

void KelFullScreenAd::StartUnit(const std::string& unitId, Sdk::FullScreenAdEvents& events) {
    // Handlers compare against this id when an event arrives, so after a restart with another id
    // they follow the new one.
    AdUnitId = unitId;
    DisposeAd();
    if (!_handlersRegistered) {
        // Registered once: a unit started again must not hear every event twice.
        _handlersRegistered = true;
        auto life = _life.Ref();
        events.Loaded.Subscribe(life, [this](const std::string& id) {
            if (IsMine(id))
                HandleLoaded();
        });
        events.LoadFailed.Subscribe(life, [this](const std::string& id, int) {
            if (IsMine(id))
                HandleLoadFailed();
        });
        events.Displayed.Subscribe(life, [this](const std::string& id) {
            if (IsMine(id))
                HandleDisplayed();
        });
        events.Hidden.Subscribe(life, [this](const std::string& id) {
            if (IsMine(id))
                HandleHidden();
        });
        events.DisplayFailed.Subscribe(life, [this](const std::string& id, int) {
            if (IsMine(id))
                HandleDisplayFailed();
        });
        RegisterKindHandlers(life);
    }
    Load();
}

void KelFullScreenAd::HandleLoaded() {
    retryAttempt = 0;
    RunOnce(OnLoaded);
}

void KelFullScreenAd::HandleLoadFailed() {
    ++retryAttempt;
    // Drops a reload still waiting, so at most one is pending.
    _retryTimer.Dispose();
    _retryTimer = Engine::Rx::Timer(RetryDelaySeconds(retryAttempt)).Subscribe([this](long long) {
        // Cleared before Load, so a timer set by a failure reported during that call is not wiped.
        _retryTimer = {};
        Load();
    });
    RunOnce(OnFailedToLoad);
}
