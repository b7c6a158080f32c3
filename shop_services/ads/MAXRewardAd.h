#pragma once

#include "shop_services/ads/KelFullScreenAd.h"

// The rewarded-video unit: shown when a video is ready, reloaded after every close and display failure.
class MAXRewardAd : public KelFullScreenAd {
public:
    std::string LogTag() const { return "[MAXVideoAd][" + AdUnitId + "] "; }

    // Keeps the id, registers the handlers once and loads the first video.
    void LoadAd(const std::string& unitId);
    // False when no video is ready; else WillShow, the show reported to analytics, the SDK's show, true.
    bool Show() override;
    void Hide() override {}
    void DisposeAd() override {}
    bool IsRewardReady();
    void LoadRewardedAd() { Load(); }

protected:
    void Load() override;
    void HandleHidden() override;
    void HandleDisplayFailed() override;
    void RegisterKindHandlers(const Engine::LifeRef& life) override;
};
