/*
 * Shows one rewarded video at a time and lets its close or display failure start the next load.
 * LoadAd must come first, as the later calls address the SDK by AdUnitId, and the reward arrives
 * through its own event, apart from the close.
 */
#include "shop_services/ads/MAXRewardAd.h"

#include "sdk/Services.h"
#include "sdk/ads/IAdMediation.h"

void MAXRewardAd::LoadAd(const std::string& unitId) {
    StartUnit(unitId, Sdk::Services::Ads().RewardedEvents());
}

void MAXRewardAd::RegisterKindHandlers(const Engine::LifeRef& life) {
    Sdk::Services::Ads().RewardedEvents().RewardReceived.Subscribe(
        life, [this](const std::string& id, const std::string&, int) {
            // The event carries a unit id, so rewards that IsMine rejects are dropped here.
            if (IsMine(id))
                Run(OnVideoAdSucceeded);
        });
}

void MAXRewardAd::Load() {
    Sdk::Services::Ads().LoadRewarded(AdUnitId);
}

bool MAXRewardAd::IsRewardReady() {
    return Sdk::Services::Ads().IsRewardedReady(AdUnitId);
}

bool MAXRewardAd::Show() {
    auto& ads = Sdk::Services::Ads();
    if (!ads.IsRewardedReady(AdUnitId))
        return false;
    // Runs only once a video is known to be ready, and before the SDK is told to show it.
    Run(WillShow);
    ReportShow(AdsType::Reward);
    ads.ShowRewarded(AdUnitId);
    IsShow = true;
    return true;
}

void MAXRewardAd::HandleHidden() {
    IsShow = false;
    Run(OnVideoAdClosed);
    Load();
}

void MAXRewardAd::HandleDisplayFailed() {
    // The request that asked for it hears of the failure (once), so it can restore the sound and answer.
    IsShow = false;
    Load();
    RunOnce(OnFailed);
}
