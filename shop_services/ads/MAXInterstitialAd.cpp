/*
 * Runs the interstitial's cycle of load, show and reload on top of the shared retry logic.
 */
#include "shop_services/ads/MAXInterstitialAd.h"

#include "sdk/Services.h"
#include "sdk/ads/IAdMediation.h"

void MAXInterstitialAd::LoadAd(const std::string& unitId) {
    StartUnit(unitId, Sdk::Services::Ads().InterstitialEvents());
}

void MAXInterstitialAd::Load() {
    Sdk::Services::Ads().LoadInterstitial(AdUnitId);
}

bool MAXInterstitialAd::Show() {
    auto& ads = Sdk::Services::Ads();
    // Checked before WillShow, so a refused show runs no action and reports nothing.
    if (!ads.IsInterstitialReady(AdUnitId))
        return false;
    Run(WillShow);
    ReportShow(AdsType::Interstitial);
    ads.ShowInterstitial(AdUnitId);
    return true;
}

void MAXInterstitialAd::HandleHidden() {
    DisposeAd();
    // The next load is requested before OnClosed, so a slow or re-entrant action cannot delay it.
    Load();
    Run(OnClosed);
}

void MAXInterstitialAd::HandleDisplayFailed() {
    Load();
    RunOnce(OnFailed);
}
