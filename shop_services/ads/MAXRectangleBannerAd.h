#pragma once

#include "sdk/ads/AdTypes.h"
#include "shop_services/ads/KelAbstractAd.h"

// The medium rectangle. The game never creates it, so its id stays empty and the SDK ignores its calls.
class MAXRectangleBannerAd : public KelAbstractAd {
public:
    std::string LogTag() const { return "[MAXRectangleBannerAd][" + AdUnitId + "] "; }

    void LoadAd(const std::string& unitId, Sdk::AdViewPosition position);
    bool Show() override;
    void Hide() override;
    void DisposeAd() override {}
};
