/*
 * Brings up the cloud SDK as a chain of callbacks: dependency check, defaults, fetch, activation,
 * and finally the flag that RemoteConfigsReady waits for. A failure at the check or the fetch
 * stops the chain without setting the flag, and the waiting routine then ends by its timeout. The
 * callbacks are tied to _life.
 */
#include "shop_services/analytics/FirebaseService.h"

#include "app/settings/GlobalMasterEnv.h"
#include "sdk/Services.h"
#include "sdk/cloud/ICloudServices.h"
#include "shop_services/analytics/RemoteConfigWait.h"

namespace {
constexpr double RemoteConfigTimeoutSeconds = 10.0;
}

void FirebaseService::InitFirebaseSDK() {
    Sdk::Services::Cloud().CheckAndFixDependencies(_life.Ref(), [this](Sdk::DependencyStatus status) {
        if (status == Sdk::DependencyStatus::Available)
            InitializeRemoteConfig();
    });
}

void FirebaseService::InitializeRemoteConfig() {
    // The production environment is registered as the default before the fetch begins.
    Sdk::Services::Cloud().SetDefaults({{GlobalMasterEnv::Key, GlobalMasterEnv::Prd}});
    FetchDataAsync();
}

void FirebaseService::FetchDataAsync() {
    Sdk::Services::Cloud().Fetch(0, _life.Ref(), [this](Sdk::FetchStatus status) {
        if (status != Sdk::FetchStatus::Success)
            return;
        Sdk::Services::Cloud().Activate(_life.Ref(), [this] {
            GetToken();
            // Set only after activation, so a waiter released by it before the timeout reads
            // activated values.
            _isLoadRemoteConfig = true;
        });
    });
}

Engine::Routine FirebaseService::RemoteConfigsReady() {
    // The routine holds a reference to this member flag, so it also gets the owner's life to check
    // before touching it. On timeout it sets the flag itself, and later waits end at once.
    return WaitRemoteConfig(_isLoadRemoteConfig, _life.Ref(), RemoteConfigTimeoutSeconds);
}

std::string FirebaseService::GetRemoteConfigValue(const std::string& key) {
    return Sdk::Services::Cloud().GetString(key);
}

void FirebaseService::GetToken() {
    Sdk::Services::Cloud().GetInstallationToken(_life.Ref(), [](const std::string&) {});
}

void FirebaseService::SendAdEvent(AdsType type) {
    auto name = EnumExt<AdsType>::Name(type);
    // A kind without a name falls back to its number: Interstitial gives "Ads_Interstitial", an
    // unlisted 9 gives "Ads_9".
    Sdk::Services::Cloud().LogEvent(
        "Ads_" + (name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name)));
}

void FirebaseService::SetMasterProperty(const std::string& value) {
    Sdk::Services::Cloud().SetUserProperty("target_master", value);
}

void FirebaseService::SetAppVersion(const std::string& value) {
    Sdk::Services::Cloud().SetUserProperty("app_version", value);
}
