/*
 * Sends design events through the product analytics SDK, each followed by a "Unique_" copy the
 * first time its name is used on an install. AnalyticsSentEventService remembers which copies have
 * gone out, so it must be initialised before events are sent. The start counter lives in the
 * player database, and the remote configuration is read from the SDK on request.
 */
#include "shop_services/analytics/AnalyticsService.h"

#include <algorithm>

#include "data/model/DBModel.h"
#include "sdk/Services.h"
#include "sdk/analytics/IProductAnalytics.h"
#include "shop_services/analytics/AnalyticsSentEventService.h"
#include "shop_services/analytics/RemoteConfigWait.h"

using Shared::Database::DBModel;

void AnalyticsService::InitAnalyticsSDK() {
    auto& sdk = Sdk::Services::ProductAnalytics();
    sdk.Initialize();
    sdk.SubscribeToAdImpressions();
    sdk.OnRemoteConfigsUpdated().Subscribe(_life.Ref(), [this] { OnRemoteConfigsUpdate(); });
}

Engine::Routine AnalyticsService::RemoteConfigsReady() {
    return WaitRemoteConfig(_isLoadRemoteConfig, 2.0);
}

std::string AnalyticsService::GetRemoteConfigValue(const std::string& key, const std::string& defaltValue) {
    auto& sdk = Sdk::Services::ProductAnalytics();
    // Until the SDK has its configuration the caller's default comes back, so an early read can
    // differ from a later one for the same key.
    return sdk.IsRemoteConfigsReady() ? sdk.GetRemoteConfigValue(key, defaltValue) : defaltValue;
}

void AnalyticsService::SetMasterEnvCustomDimension01(const std::string& masterEnv) {
    Sdk::Services::ProductAnalytics().SetCustomDimension01(masterEnv);
}

void AnalyticsService::SetMasterEnvCustomDimension02(const std::string& masterEnv) {
    Sdk::Services::ProductAnalytics().SetCustomDimension02(GetABTestingMasterEnv(masterEnv));
}

std::string AnalyticsService::GetABTestingMasterEnv(const std::string& masterEnv) {
    const auto variant = Sdk::Services::ProductAnalytics().GetABTestVariantId();
    // Matches lower-case "ctrl" anywhere in the variant id: with "Prd", a variant "shop_ctrl"
    // gives "PrdCtrl", and an empty variant gives "Prd".
    return variant.find("ctrl") != std::string::npos ? masterEnv + "Ctrl" : masterEnv;
}

void AnalyticsService::SendEvent(const std::string& name) {
    Sdk::Services::ProductAnalytics().DesignEvent(name);
    SendUniqueEventIfNotYet(name);
}

void AnalyticsService::SendUniqueEventIfNotYet(const std::string& eventName) {
    SendUniqueEventIfNotYet(std::vector<std::string>{eventName});
}

void AnalyticsService::SendUniqueEventIfNotYet(const std::vector<std::string>& eventNames) {
    auto& sent = AnalyticsSentEventService::I();
    std::vector<std::string> fresh;
    // HasSent cannot catch a repeat within this list, because names are recorded only after the
    // sending. Given A, A, B with B already sent, fresh holds a single A.
    for (const auto& name : eventNames)
        if (!sent.HasSent(name) && std::find(fresh.begin(), fresh.end(), name) == fresh.end())
            fresh.push_back(name);
    if (fresh.empty())
        return;
    for (const auto& name : fresh)
        Sdk::Services::ProductAnalytics().DesignEvent("Unique_" + name);
    // Recorded after the events are handed over, so a stop in between repeats an event on a later
    // run instead of losing it.
    sent.Add(fresh);
}

void AnalyticsService::IncreaseAppStartCount() {
    auto& table = DBModel::I().Player.PlayerAnalytics;
    // Without a player row nothing is counted or created, and AppStartCount then answers 0.
    if (auto* row = table.Value()) {
        row->AppStartCount += 1;
        table.SaveAll();
    }
}

int AnalyticsService::AppStartCount() const {
    const auto* row = DBModel::I().Player.PlayerAnalytics.Value();
    return row ? row->AppStartCount : 0;
}
