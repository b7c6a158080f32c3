#pragma once

#include <string>

#include "sdk/core/Signal.h"

namespace Sdk {

// The product-analytics SDK: design events with an optional value, two custom dimensions, a remote
// configuration with its ready event, and the A/B-test variant.
class IProductAnalytics {
public:
    virtual ~IProductAnalytics() = default;

    virtual void Initialize() = 0;
    // Reports the ad-mediation SDK's impressions from now on.
    virtual void SubscribeToAdImpressions() = 0;
    virtual void DesignEvent(const std::string& name) = 0;
    virtual void DesignEvent(const std::string& name, double value) = 0;
    virtual void SetCustomDimension01(const std::string& value) = 0;
    virtual void SetCustomDimension02(const std::string& value) = 0;

    virtual bool IsRemoteConfigsReady() = 0;
    // The remote value of `key`, or `defaultValue` while the configuration is not ready or lacks the key.
    virtual std::string GetRemoteConfigValue(const std::string& key, const std::string& defaultValue) = 0;
    virtual std::string GetABTestVariantId() = 0;

    // Fires on the main thread when the remote configuration has been updated.
    virtual Signal<>& OnRemoteConfigsUpdated() = 0;
};

} // namespace Sdk
