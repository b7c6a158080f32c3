#pragma once

#include "sdk/ads/AdTypes.h"
#include "shop_services/ads/KelAbstractAd.h"

// The bottom banner: made once at its position, then shown and hidden on request.
class MAXBannerAd : public KelAbstractAd {
public:
    std::string LogTag() const { return "[MAXBannerAd][" + AdUnitId + "] "; }

    // Keeps the id and creates the banner (not shown).
    void LoadAd(const std::string& unitId, Sdk::AdViewPosition position);
    // WillShow, then shows; always true.
    bool Show() override;
    // Only a shown banner is hidden.
    void Hide() override;
    void DisposeAd() override {}
};
