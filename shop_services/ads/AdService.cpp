/*
 * Starts the mediation SDK and guards banner and interstitial calls with the start flag and the
 * ad-removal flag. InitSdk leads to OnSdkInitialized through the SDK's event, and only after that
 * do show requests pass. An interstitial's success action waits in _onInterstitialClosed until the
 * SDK reports the ad hidden.
 */
#include "shop_services/ads/AdService.h"

#include "app/settings/GlobalSdkId.h"
#include "data/service/PlayerService.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "sdk/Services.h"
#include "sdk/ads/IAdMediation.h"

AdService::AdService() {
    // Buying ad removal takes the banner away at once, in whatever scene it is shown.
    _noAdsSubscription = PlayerPurchaseProductService::I().OnNoAdsSet().Subscribe(
        [this](const Engine::Unit&) { HideBannerBottom(); });
}

AdService::~AdService() {
    // The handler captures this, so it must not outlive the service.
    _noAdsSubscription.Dispose();
}

void AdService::InitSdk(std::function<void()> onSdkInit) {
    _onSdkInit = std::move(onSdkInit);
    auto& ads = Sdk::Services::Ads();
    // Subscribed before Initialize, so the start report cannot be missed however early it comes.
    ads.OnSdkInitialized().Subscribe(_life.Ref(), [this] { OnSdkInitialized(); });
    ads.SetSdkKey(GlobalSdkId::MaxSdkKey());
    ads.Initialize();
}

void AdService::OnSdkInitialized() {
    auto& ads = Sdk::Services::Ads();
    ads.SetHasUserConsent(PlayerService::I().IsShareMyData());
    ads.SetIsAgeRestrictedUser(false);
    ads.CreateBanner(GlobalSdkId::MaxBannerId(), Sdk::AdViewPosition::BottomCenter);
    ads.InterstitialEvents().Hidden.Subscribe(_life.Ref(), [this](const std::string&) {
        // Taken out of the member before it runs, so an action that asks for another interstitial
        // can store its own follow-up.
        if (auto closed = std::move(_onInterstitialClosed))
            closed();
    });
    ads.LoadInterstitial(GlobalSdkId::MaxInterstitialId());
    ads.LoadRewarded(GlobalSdkId::MaxRewardId());
    // The start flag is still false while this runs, so a banner or interstitial requested inside
    // it is refused.
    if (auto onInit = std::move(_onSdkInit))
        onInit();
    IsMaxInitialized = true;
}

void AdService::ShowBannerBottom(std::function<void()>) {
    if (!IsMaxInitialized || PlayerPurchaseProductService::I().NoAds())
        return;
    Sdk::Services::Ads().ShowBanner(GlobalSdkId::MaxBannerId());
    _isBannerShown = true;
}

void AdService::HideBannerBottom() {
    // Ad removal can be bought with no banner up; then the SDK is not called.
    if (!_isBannerShown)
        return;
    Sdk::Services::Ads().HideBanner(GlobalSdkId::MaxBannerId());
    _isBannerShown = false;
}

void AdService::ShowFullScreenAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                                 std::function<void()> onWillShow, int) {
    auto& ads = Sdk::Services::Ads();
    if (PlayerPurchaseProductService::I().NoAds() || !IsMaxInitialized ||
        !ads.IsInterstitialReady(GlobalSdkId::MaxInterstitialId())) {
        if (onFailed)
            onFailed();
        return;
    }
    // Stored before the show call, so the hidden event finds it in place.
    _onInterstitialClosed = std::move(onSuccess);
    if (onWillShow)
        onWillShow();
    ads.ShowInterstitial(GlobalSdkId::MaxInterstitialId());
}
