/*
 * Passes medium-rectangle calls to the SDK under the stored id, with IsShow tracking visibility
 * between Show and Hide.
 */
#include "shop_services/ads/MAXRectangleBannerAd.h"

#include "sdk/Services.h"
#include "sdk/ads/IAdMediation.h"

void MAXRectangleBannerAd::LoadAd(const std::string& unitId, Sdk::AdViewPosition position) {
    AdUnitId = unitId;
    Sdk::Services::Ads().CreateMRec(AdUnitId, position);
}

bool MAXRectangleBannerAd::Show() {
    Run(WillShow);
    Sdk::Services::Ads().ShowMRec(AdUnitId);
    IsShow = true;
    return true;
}

void MAXRectangleBannerAd::Hide() {
    // A repeated Hide, or one before Show, makes no SDK call.
    if (!IsShow)
        return;
    Sdk::Services::Ads().HideMRec(AdUnitId);
    IsShow = false;
}
