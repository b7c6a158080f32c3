/*
 * Reports one show to both analytics services; an interstitial becomes "Ads:Interstitial" in one
 * and "Ads_Interstitial" in the other.
 */
#include "shop_services/ads/KelAbstractAd.h"

#include "sdk/Services.h"
#include "sdk/cloud/ICloudServices.h"
#include "shop_services/analytics/AnalyticsService.h"

void KelAbstractAd::ReportShow(AdsType type) {
    AnalyticsService::I().SendEvent(std::string("Ads:") + ToString(type));
    Sdk::Services::Cloud().LogEvent(std::string("Ads_") + ToString(type));
}
