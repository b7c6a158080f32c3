/*
 * Forwards banner calls to the SDK under the id kept by LoadAd, which must come first; IsShow
 * remembers whether there is something to hide.
 */
#include "shop_services/ads/MAXBannerAd.h"

#include "sdk/Services.h"
#include "sdk/ads/IAdMediation.h"

void MAXBannerAd::LoadAd(const std::string& unitId, Sdk::AdViewPosition position) {
    AdUnitId = unitId;
    Sdk::Services::Ads().CreateBanner(AdUnitId, position);
}

bool MAXBannerAd::Show() {
    Run(WillShow);
    Sdk::Services::Ads().ShowBanner(AdUnitId);
    IsShow = true;
    return true;
}

void MAXBannerAd::Hide() {
    if (!IsShow)
        return;
    Sdk::Services::Ads().HideBanner(AdUnitId);
    IsShow = false;
}
