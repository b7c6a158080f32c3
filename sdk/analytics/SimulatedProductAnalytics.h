/*
 * Declares an in-memory product-analytics service, the controls that script it and the record it
 * keeps per design event. A caller sets the controls, drives the interface, then reads the log,
 * events, dimensions and impressions back through const accessors. The configuration delay is read
 * inside the first Initialize, so it has to be set before that, while the config map and the
 * variant are read at each query.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/ImpressionRecorder.h"
#include "sdk/analytics/IProductAnalytics.h"
#include "sdk/core/AnswerQueue.h"
#include "sdk/core/CallLog.h"

namespace Sdk {

struct ProductAnalyticsControls {
    std::map<std::string, std::string> RemoteConfig;
    // Seconds after Initialize at which the remote configuration is ready (its event fires then); unset:
    // never.
    std::optional<double> RemoteConfigDelay = 0.5;
    std::string VariantId;
};

struct DesignEventRecord {
    std::string Name;
    // Empty for the overload without a value, so an event sent with 0 stays distinct from one sent
    // with none.
    std::optional<double> Value;
    bool operator==(const DesignEventRecord&) const = default;
};

class SimulatedProductAnalytics final : public IProductAnalytics {
public:
    using Interface = IProductAnalytics;

    void Initialize() override;
    void SubscribeToAdImpressions() override;
    void DesignEvent(const std::string& name) override;
    void DesignEvent(const std::string& name, double value) override;
    void SetCustomDimension01(const std::string& value) override;
    void SetCustomDimension02(const std::string& value) override;
    bool IsRemoteConfigsReady() override;
    std::string GetRemoteConfigValue(const std::string& key, const std::string& defaultValue) override;
    std::string GetABTestVariantId() override;
    Signal<>& OnRemoteConfigsUpdated() override { return _onUpdated; }

    ProductAnalyticsControls& Controls() { return _controls; }

    const CallLog& Log() const { return _log; }
    // Design events in the order they were sent.
    const std::vector<DesignEventRecord>& Events() const { return _events; }
    std::vector<std::string> EventNames() const;
    const std::string& CustomDimension01() const { return _dimension01; }
    const std::string& CustomDimension02() const { return _dimension02; }
    const std::vector<AdImpression>& Impressions() const { return _impressions.Impressions(); }
    bool IsInitialized() const { return _initialized; }

private:
    ProductAnalyticsControls _controls;
    CallLog _log{"Sdk.ProductAnalytics"};
    // Carries the ready answer, bound to this object's life, which the `this` captured in
    // Initialize relies on.
    AnswerQueue _answers;
    Signal<> _onUpdated;
    // True from the first Initialize on, even when the delay is unset and the configuration never
    // becomes ready.
    bool _initialized = false;
    bool _ready = false;
    std::vector<DesignEventRecord> _events;
    std::string _dimension01;
    std::string _dimension02;
    ImpressionRecorder _impressions;
};

} // namespace Sdk
