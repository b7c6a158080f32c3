#include "shop_services/ads/AdService.h"

#include "app/settings/GlobalSdkId.h"
#include "data/service/PlayerService.h"
#include "sdk/Services.h"
#include "sdk/ads/IAdMediation.h"

void AdService::InitSdk(std::function<void()> onSdkInit) {
    _onSdkInit = std::move(onSdkInit);
    auto& ads = Sdk::Services::Ads();
    ads.OnSdkInitialized().Subscribe(_life.Ref(), [this] { OnSdkInitialized(); });
    ads.SetSdkKey(GlobalSdkId::MaxSdkKey());
    ads.Initialize();
}

void AdService::OnSdkInitialized() {
    auto& ads = Sdk::Services::Ads();
    ads.SetHasUserConsent(PlayerService::I().IsShareMyData());
    ads.SetIsAgeRestrictedUser(false);
    ads.CreateBanner(GlobalSdkId::MaxBannerId(), Sdk::AdViewPosition::BottomCenter);
    ads.LoadInterstitial(GlobalSdkId::MaxInterstitialId());
    ads.LoadRewarded(GlobalSdkId::MaxRewardId());
    if (auto onInit = std::move(_onSdkInit))
        onInit();
    IsMaxInitialized = true;
}
