#pragma once

#include "shop_services/ads/KelFullScreenAd.h"

// The interstitial unit: shown when the SDK has one ready, reloaded after every close and display failure.
class MAXInterstitialAd : public KelFullScreenAd {
public:
    std::string LogTag() const { return "[MAXInterstitialAd][" + AdUnitId + "] "; }

    // Keeps the id, registers the handlers once and loads the first ad.
    void LoadAd(const std::string& unitId);
    // False when no ad is ready; else WillShow, the show reported to analytics, the SDK's show, true.
    bool Show() override;
    void Hide() override { DisposeAd(); }
    void DisposeAd() override {}
    void LoadInterstitial() { Load(); }

protected:
    void Load() override;
    void HandleHidden() override;
    void HandleDisplayFailed() override;
};
