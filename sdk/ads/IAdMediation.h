#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Life.h"
#include "sdk/ads/AdTypes.h"

namespace Sdk {

// The ad-mediation SDK: set-up and consent, a banner, a medium rectangle, interstitial and rewarded units.
// Loads and shows answer through the events on a later frame; readiness tests answer at once.
class IAdMediation {
public:
    virtual ~IAdMediation() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Starts the SDK; OnSdkInitialized fires once when it is ready.
    virtual void Initialize() = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetIsAgeRestrictedUser(bool restricted) = 0;

    virtual void CreateBanner(const std::string& unitId, AdViewPosition position) = 0;
    virtual void ShowBanner(const std::string& unitId) = 0;
    virtual void HideBanner(const std::string& unitId) = 0;

    // The rectangle's show and hide accept an id that was never created (the game passes an empty one).
    virtual void CreateMRec(const std::string& unitId, AdViewPosition position) = 0;
    virtual void ShowMRec(const std::string& unitId) = 0;
    virtual void HideMRec(const std::string& unitId) = 0;

    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) = 0;
    // Consumes the unit's readiness; answers DisplayFailed when it has none.
    virtual void ShowInterstitial(const std::string& unitId) = 0;

    virtual void LoadRewarded(const std::string& unitId) = 0;
    virtual bool IsRewardedReady(const std::string& unitId) = 0;
    virtual void ShowRewarded(const std::string& unitId) = 0;

    // The SDK's own screen of its networks and units, for developers.
    virtual void ShowMediationDebugger() = 0;

    // Impression revenue reports, to every subscriber whose owner is alive. Returns an id for Unsubscribe.
    virtual std::uint64_t SubscribeImpressions(Engine::LifeRef owner,
                                               std::function<void(const AdImpression&)> listener) = 0;
    virtual void UnsubscribeImpressions(std::uint64_t id) = 0;

    virtual Signal<>& OnSdkInitialized() = 0;
    virtual FullScreenAdEvents& InterstitialEvents() = 0;
    virtual RewardedAdEvents& RewardedEvents() = 0;
};

} // namespace Sdk
