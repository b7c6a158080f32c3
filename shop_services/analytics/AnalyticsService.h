#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/mvvm/Singleton.h"
#include "engine/async/Routine.h"
#include "engine/core/Life.h"
#include "shop_services/analytics/AnalyticsTypes.h"

namespace Sdk {
struct Product;
}

// Product analytics (the SDK start, design events with their once-per-install "Unique_" copies, its remote
// configuration, the custom dimensions and the start counter) and the attribution reports (stage clears and
// purchase transactions).
class AnalyticsService : public Shared::Singleton<AnalyticsService> {
public:
    static inline const std::string PlayCount = "InGame_PlayCount";
    static inline const std::string StartUpCount = "OutGame_StartUpCount";
    static inline const std::string Reward = "Reward";
    static inline const std::string Ads = "Ads";
    // Marks a transaction reported to attribution in the sent-event record; no design event starts so.
    static inline const std::string ReportedTransactionPrefix = "#attribution_transaction:";

    // Starts the SDK, hands it the ad impressions and listens for its remote configuration.
    void InitAnalyticsSDK();
    void OnRemoteConfigsUpdate() { _isLoadRemoteConfig = true; }
    // Ends when the remote configuration has arrived, or after 2 s; at once when it is already in.
    Engine::Routine RemoteConfigsReady();
    // The SDK's value once its configuration is ready, else defaltValue.
    std::string GetRemoteConfigValue(const std::string& key, const std::string& defaltValue);
    void SetMasterEnvCustomDimension01(const std::string& masterEnv);
    void SetMasterEnvCustomDimension02(const std::string& masterEnv);
    // masterEnv with "Ctrl" added for the control group of the A/B test.
    std::string GetABTestingMasterEnv(const std::string& masterEnv);

    // Design event, then its once-per-install "Unique_" copy. An empty name sends nothing.
    void SendEvent(const std::string& name);
    // The same with paramVal as the event's value, a 32-bit whole number; a value that does not read as one
    // is left off (the event still goes out).
    void SendEvent(const std::string& name, const std::string& paramName, const std::string& paramVal);
    // "Unique_" + name for each name not sent before on this install (repeats and empty names dropped), then
    // recorded in one save.
    void SendUniqueEventIfNotYet(const std::string& eventName);
    void SendUniqueEventIfNotYet(const std::vector<std::string>& eventNames);
    // "Reward:<type>" with its unique copy.
    void SendRewardVideoAdEvent(RewardVideoAdType type);
    // "Ads:<type>" with its unique copy.
    void SendShowAds(AdsType type);
    // "Purchase:<iap id>", counted every time: no unique copy.
    void SendPurchaseTypeEvent(int iapId);
    // "<type>:<order id, four digits>" with its unique copy.
    void SendResultStage(int orderId, ResultType type);
    // One more play (start-up) in player_analytics, saved, then "InGame_PlayCount_<n>"
    // ("OutGame_StartUpCount_<n>") with its unique copy.
    void SendPlayCountEvent();
    void SendStartUpCountEvent();
    void SendShowMaxDebugMenuEvent();
    // One more app start in player_analytics, saved.
    void IncreaseAppStartCount();
    int AppStartCount() const;
    void InitPlayStartAt();
    std::string GetEventName(const std::string& name) const { return name; }
    void AnalyticsLog(const std::string&) const {}

    // Attribution: "Stage_Clear_<n>" for a stage listed in tenjin_event or a multiple of the parameter
    // "interval_tenjin_clear_event" (0 or absent: listed stages only). Sent at every such clear.
    void SendTenjinClearEvent(int orderId);
    // Attribution: the product's transaction with the receipt's purchase data and signature. A receipt that
    // does not read sends nothing; a transaction already reported (a restore, a redelivery) is not sent
    // again. Never fails, so the purchase it belongs to always goes on to its grant.
    void SendInAppPurchaseReceipt(const Sdk::Product& product) noexcept;
    void CompletedAndroidPurchase(const std::string& ProductId, const std::string& CurrencyCode, int Quantity,
                                  double UnitPrice, const std::string& Receipt, const std::string& Signature);
    void CompletedIosPurchase(const std::string& ProductId, const std::string& CurrencyCode, int Quantity,
                              double UnitPrice, const std::string& TransactionId, const std::string& Receipt);

private:
    friend class Shared::Singleton<AnalyticsService>;
    AnalyticsService() = default;
    // Adds one to a counter of player_analytics, saves the row and sends "<prefix>_<count>".
    void SendCountEvent(int& counter, const std::string& prefix);
    void SendDesignAndUnique(const std::string& name);

    std::int64_t _playStartAt = 0;
    bool _isLoadRemoteConfig = false;
    Engine::LifeOwner _life;
};
