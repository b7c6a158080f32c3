/*
 * Passes the master-environment calls on to the analytics and Firebase singletons and keeps no
 * state. The raw value is reported to both services, the other values to one.
 */
#include "game/boot/GameMasterEnvBridge.h"

#include "app/settings/GlobalMasterEnv.h"
#include "shop_services/analytics/AnalyticsService.h"
#include "shop_services/analytics/FirebaseService.h"

std::string GameMasterEnvBridge::GetCloudMasterEnv() {
    auto env = FirebaseService::I().GetRemoteConfigValue(GlobalMasterEnv::Key);
    // An empty remote value counts as not set, so the caller gets the Prd constant; the analytics
    // lookup below uses the caller's fallback instead.
    return env.empty() ? GlobalMasterEnv::Prd : env;
}

void GameMasterEnvBridge::ReportRawMasterEnv(const std::string& raw) {
    AnalyticsService::I().SetMasterEnvCustomDimension01(raw);
    FirebaseService::I().SetMasterProperty(raw);
}

std::string GameMasterEnvBridge::GetProductAnalyticsMasterEnv(const std::string& fallback) {
    return AnalyticsService::I().GetRemoteConfigValue(GlobalMasterEnv::Key, fallback);
}

void GameMasterEnvBridge::ReportABTestMasterEnv(const std::string& env) {
    AnalyticsService::I().SetMasterEnvCustomDimension02(env);
}

void GameMasterEnvBridge::ReportFirstAppVersion(const std::string& version) {
    FirebaseService::I().SetAppVersion(version);
}
