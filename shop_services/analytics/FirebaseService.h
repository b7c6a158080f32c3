#pragma once

#include <string>

#include "app/mvvm/Singleton.h"
#include "engine/async/Routine.h"
#include "engine/core/Life.h"
#include "shop_services/analytics/AnalyticsTypes.h"

// Cloud analytics and remote configuration: the master-data environment and two user properties.
class FirebaseService : public Shared::Singleton<FirebaseService> {
public:
    // Checks the SDK's dependencies; when available, sets the defaults and fetches the configuration.
    void InitFirebaseSDK();
    void InitializeRemoteConfig();
    void FetchDataAsync();
    // Ends when the configuration was fetched and activated, or after 10 s; at once when it already was.
    Engine::Routine RemoteConfigsReady();
    std::string GetRemoteConfigValue(const std::string& key);
    void GetToken();
    // The cloud event "Ads_<type>" when a full-screen ad starts.
    void SendAdEvent(AdsType type);
    void SetMasterProperty(const std::string& value);
    void SetAppVersion(const std::string& value);

private:
    friend class Shared::Singleton<FirebaseService>;
    FirebaseService() = default;
    bool _isLoadRemoteConfig = false;
    Engine::LifeOwner _life;
};
