#include "shop_services/analytics/AnalyticsService.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <type_traits>

#include "app/settings/GlobalWord.h"
#include "app/time/KelTimeUtil.h"
#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "engine/core/Log.h"
#include "outgame/item/SafeCount.h"
#include "sdk/Services.h"
#include "sdk/analytics/IProductAnalytics.h"
#include "sdk/attribution/IAttribution.h"
#include "sdk/store/StoreTypes.h"
#include "shop_services/analytics/AnalyticsEventNameUtil.h"
#include "shop_services/analytics/AnalyticsSentEventService.h"
#include "shop_services/analytics/DecodedReceipt.h"
#include "shop_services/analytics/RemoteConfigWait.h"

using Shared::Database::DBModel;

namespace {
constexpr double RemoteConfigTimeoutSeconds = 2.0;

// A 32-bit whole number with optional blanks around it and an optional sign; nothing for any other text.
std::optional<int> ParseWholeNumber(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

Sdk::IAttribution& Attribution() {
    return Sdk::Services::Attribution().GetInstance(GlobalWord::TENJIN_API_KEY());
}

template <typename E> std::string KindName(E value) {
    auto name = EnumExt<E>::Name(value);
    return name.empty() ? std::to_string(static_cast<std::underlying_type_t<E>>(value)) : std::string(name);
}
} // namespace

void AnalyticsService::InitAnalyticsSDK() {
    auto& sdk = Sdk::Services::ProductAnalytics();
    sdk.Initialize();
    sdk.SubscribeToAdImpressions();
    sdk.OnRemoteConfigsUpdated().Subscribe(_life.Ref(), [this] { OnRemoteConfigsUpdate(); });
}

Engine::Routine AnalyticsService::RemoteConfigsReady() {
    return WaitRemoteConfig(_isLoadRemoteConfig, _life.Ref(), RemoteConfigTimeoutSeconds);
}

std::string AnalyticsService::GetRemoteConfigValue(const std::string& key, const std::string& defaltValue) {
    auto& sdk = Sdk::Services::ProductAnalytics();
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
    return variant.find("ctrl") != std::string::npos ? masterEnv + "Ctrl" : masterEnv;
}

void AnalyticsService::SendEvent(const std::string& name) {
    // The name formats give "" for values they do not report (a daily-mission day past 30).
    if (name.empty())
        return;
    Sdk::Services::ProductAnalytics().DesignEvent(name);
    SendUniqueEventIfNotYet(name);
}

void AnalyticsService::SendEvent(const std::string& name, const std::string& paramName,
                                 const std::string& paramVal) {
    if (name.empty())
        return;
    if (auto value = ParseWholeNumber(paramVal)) {
        Sdk::Services::ProductAnalytics().DesignEvent(name, static_cast<double>(*value));
    } else {
        Engine::Log::Warning("analytics: " + name + " sent without its value: " + paramName +
                             " is not a whole number");
        Sdk::Services::ProductAnalytics().DesignEvent(name);
    }
    SendUniqueEventIfNotYet(name);
}

void AnalyticsService::SendUniqueEventIfNotYet(const std::string& eventName) {
    SendUniqueEventIfNotYet(std::vector<std::string>{eventName});
}

void AnalyticsService::SendUniqueEventIfNotYet(const std::vector<std::string>& eventNames) {
    auto& sent = AnalyticsSentEventService::I();
    std::vector<std::string> fresh;
    for (const auto& name : eventNames)
        if (!name.empty() && !sent.HasSent(name) &&
            std::find(fresh.begin(), fresh.end(), name) == fresh.end())
            fresh.push_back(name);
    if (fresh.empty())
        return;
    for (const auto& name : fresh)
        Sdk::Services::ProductAnalytics().DesignEvent("Unique_" + name);
    sent.Add(fresh);
}

void AnalyticsService::SendRewardVideoAdEvent(RewardVideoAdType type) {
    SendEvent(Reward + ":" + KindName(type));
}

void AnalyticsService::SendShowAds(AdsType type) {
    SendEvent(Ads + ":" + KindName(type));
}

void AnalyticsService::SendPurchaseTypeEvent(int iapId) {
    Sdk::Services::ProductAnalytics().DesignEvent("Purchase:" + std::to_string(iapId));
}

void AnalyticsService::SendResultStage(int orderId, ResultType type) {
    SendEvent(KindName(type) + ":" + AnalyticsEventNameUtil::D4(orderId));
}

void AnalyticsService::SendPlayCountEvent() {
    auto& table = DBModel::I().Player.PlayerAnalytics;
    auto* row = table.Value();
    if (!row)
        return;
    row->InGamePlayCount = SafeCount::Add(std::max(0, row->InGamePlayCount), 1);
    table.SaveAll();
    SendEvent(PlayCount + "_" + std::to_string(row->InGamePlayCount));
}

void AnalyticsService::SendStartUpCountEvent() {
    auto& table = DBModel::I().Player.PlayerAnalytics;
    auto* row = table.Value();
    if (!row)
        return;
    row->OutGameStartUpCount = SafeCount::Add(std::max(0, row->OutGameStartUpCount), 1);
    table.SaveAll();
    SendEvent(StartUpCount + "_" + std::to_string(row->OutGameStartUpCount));
}

void AnalyticsService::SendShowMaxDebugMenuEvent() {
    SendEvent("ShowMaxDebugMenu");
}

void AnalyticsService::IncreaseAppStartCount() {
    auto& table = DBModel::I().Player.PlayerAnalytics;
    if (auto* row = table.Value()) {
        row->AppStartCount = SafeCount::Add(std::max(0, row->AppStartCount), 1);
        table.SaveAll();
    }
}

int AnalyticsService::AppStartCount() const {
    const auto* row = DBModel::I().Player.PlayerAnalytics.Value();
    return row ? row->AppStartCount : 0;
}

void AnalyticsService::InitPlayStartAt() {
    _playStartAt = KelTimeUtil::GetNow();
}

void AnalyticsService::SendTenjinClearEvent(int orderId) {
    const auto& listed = DBModel::I().Game.TenjinEvent.Values();
    bool send = std::any_of(listed.begin(), listed.end(),
                            [orderId](const auto& row) { return row->OrderId == orderId; });
    // An interval of 0 leaves a NaN remainder, so only the listed stages send.
    const float interval = ParameterService::I().GetParam("interval_tenjin_clear_event");
    send = send || std::fmod(static_cast<float>(orderId), interval) == 0.0f;
    if (send)
        Attribution().SendEvent("Stage_Clear_" + std::to_string(orderId));
}

void AnalyticsService::SendInAppPurchaseReceipt(const Sdk::Product& product) noexcept {
    try {
        auto receipt = DecodedWReceipt::Read(product.Receipt);
        auto payload = receipt ? DecodedPayload::Read(receipt->Payload) : std::nullopt;
        if (!payload) {
            Engine::Log::Warning("attribution: the receipt of " + product.StoreId +
                                 " does not read; its transaction is not reported");
            return;
        }
        // The store hands an unfinished transaction over again at every connection and restore; its
        // purchase record (with the store's order id) names it when the product carries no id.
        const std::string key = ReportedTransactionPrefix +
                                (product.TransactionId.empty() ? payload->json : product.TransactionId);
        auto& sent = AnalyticsSentEventService::I();
        if (sent.HasSent(key))
            return;
        const double unitPrice = product.LocalizedPrice.ToDouble();
        CompletedAndroidPurchase(product.StoreId, product.IsoCurrencyCode, 1, unitPrice, payload->json,
                                 payload->signature);
        sent.Add(key);
    } catch (const std::exception& e) {
        // Only a failing save can land here; the purchase goes on regardless.
        Engine::Log::Error(std::string("attribution: the transaction report failed: ") + e.what());
    } catch (...) {
        Engine::Log::Error("attribution: the transaction report failed");
    }
}

void AnalyticsService::CompletedAndroidPurchase(const std::string& ProductId, const std::string& CurrencyCode,
                                                int Quantity, double UnitPrice, const std::string& Receipt,
                                                const std::string& Signature) {
    Attribution().Transaction(ProductId, CurrencyCode, Quantity, UnitPrice, std::nullopt, Receipt, Signature);
}

void AnalyticsService::CompletedIosPurchase(const std::string& ProductId, const std::string& CurrencyCode,
                                            int Quantity, double UnitPrice, const std::string& TransactionId,
                                            const std::string& Receipt) {
    Attribution().Transaction(ProductId, CurrencyCode, Quantity, UnitPrice, TransactionId, Receipt, "");
}
