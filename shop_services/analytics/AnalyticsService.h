#pragma once

#include <string>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "engine/async/Routine.h"
#include "engine/core/Life.h"

// Product analytics: the SDK start, its remote configuration, the custom dimensions and the start counter.
class AnalyticsService : public Shared::Singleton<AnalyticsService> {
public:
    // Starts the SDK, hands it the ad impressions and listens for its remote configuration.
    void InitAnalyticsSDK();
    void OnRemoteConfigsUpdate() { _isLoadRemoteConfig = true; }
    // Ends when the remote configuration has arrived, or after 2 s.
    Engine::Routine RemoteConfigsReady();
    std::string GetRemoteConfigValue(const std::string& key, const std::string& defaltValue);
    void SetMasterEnvCustomDimension01(const std::string& masterEnv);
    void SetMasterEnvCustomDimension02(const std::string& masterEnv);
    // masterEnv with "Ctrl" added for the control group of the A/B test.
    std::string GetABTestingMasterEnv(const std::string& masterEnv);
    // Design event, then its once-per-install "Unique_" copy.
    void SendEvent(const std::string& name);
    // "Unique_" + name for each name not sent before on this install (repeats dropped), then recorded.
    void SendUniqueEventIfNotYet(const std::string& eventName);
    void SendUniqueEventIfNotYet(const std::vector<std::string>& eventNames);
    // One more app start in player_analytics, saved.
    void IncreaseAppStartCount();
    int AppStartCount() const;

private:
    friend class Shared::Singleton<AnalyticsService>;
    AnalyticsService() = default;
    bool _isLoadRemoteConfig = false;
    Engine::LifeOwner _life;
};
