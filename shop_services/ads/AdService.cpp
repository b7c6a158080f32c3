#include "shop_services/ads/AdService.h"

#include <utility>

#include "app/settings/GlobalSdkId.h"
#include "app/time/KelTimeUtil.h"
#include "app/util/KelRandom.h"
#include "data/model/DBModel.h"
#include "data/service/ParameterService.h"
#include "data/service/PlayerService.h"
#include "engine/rx/FrameStreams.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "sdk/Services.h"
#include "sdk/ads/IAdMediation.h"
#include "shop_services/ads/AdRequest.h"

namespace {
// Used when the master data gives no positive result time-out: a request must not end in the frame it began.
constexpr double DefaultResultTimeoutSeconds = 10.0;

Shared::Database::Player::PlayerInfoDTO* PlayerInfo() {
    return Shared::Database::DBModel::I().Player.PlayerInfo.Value();
}
bool NoAds() {
    return PlayerPurchaseProductService::I().NoAds();
}
} // namespace

AdService::AdService() {
    // Buying ad removal takes the banner away at once, in whatever scene it is shown.
    _noAdsSubscription = PlayerPurchaseProductService::I().OnNoAdsSet().Subscribe(
        [this](const Engine::Unit&) { MAXBannerAdInstance.Hide(); });
}

AdService::~AdService() {
    _noAdsSubscription.Dispose();
    _timeoutDisposable.Dispose();
    _interstitialTimeoutDisposable.Dispose();
}

void AdService::InitSdk(Action onSdkInit) {
    if (_initStarted)
        return; // the SDK starts once a run; a second handler would start the units twice
    _initStarted = true;
    _onSdkInit = std::move(onSdkInit);
    auto& ads = Sdk::Services::Ads();
    ads.OnSdkInitialized().Subscribe(_life.Ref(), [this] { OnSdkInitialized(); });
    ads.SetSdkKey(GlobalSdkId::MaxSdkKey());
    ads.Initialize();
}

void AdService::OnSdkInitialized() {
    if (IsMaxInitialized)
        return;
    auto& ads = Sdk::Services::Ads();
    ads.SetHasUserConsent(PlayerService::I().IsShareMyData());
    ads.SetIsAgeRestrictedUser(false);
    MAXBannerAdInstance.LoadAd(GlobalSdkId::MaxBannerId(), Sdk::AdViewPosition::BottomCenter);
    MAXInterStitialAdInstance.LoadAd(GlobalSdkId::MaxInterstitialId());
    MaxRewardAdInstance.LoadAd(GlobalSdkId::MaxRewardId());
    if (auto onInit = std::move(_onSdkInit))
        onInit();
    IsMaxInitialized = true;
}

void AdService::ShowBannerBottom(Action) {
    if (!IsMaxInitialized || NoAds())
        return;
    MAXBannerAdInstance.Show();
}

void AdService::HideBannerBottom() {
    MAXBannerAdInstance.Hide();
}

void AdService::ShowRectangleBanner() {
    if (NoAds())
        return;
    MAXRectangleBannerAdInstance.Show();
}

void AdService::HideRectangleBanner() {
    MAXRectangleBannerAdInstance.Hide();
}

bool AdService::CanShowFullScreenAd(int stageId) {
    const std::int64_t now = KelTimeUtil::GetNow();
    const auto* info = PlayerInfo();
    const std::int64_t startedAt = info ? info->GameStartedAt : 0;
    const std::int64_t lastInterstitial = info ? info->LastFullScreenAdWatchedAt : 0;
    const std::int64_t lastReward = info ? info->LastRewardWatchedAt : 0;
    auto& params = ParameterService::I();

    if (startedAt > 0 && now < startedAt + params.GetInt("fullscreen_ad_show_game_start_time"))
        return false;
    if (lastInterstitial > 0) {
        auto& stages = NormalStageService::I();
        const int count = stageId < 0 ? stages.TotalCount() : stageId;
        const auto order = stages.GetStageOrder(count);
        const std::int64_t gap = order ? order->InterAdInterval : 0;
        if (now < lastInterstitial + gap)
            return false;
    }
    if (lastReward > 0 && now < lastReward + params.GetInt("reward_video_to_inter_ad_interval"))
        return false;
    return PassesChance(KelRandom::Range(1, 100), params.GetParam("fullscreen_ad_rate"));
}

double AdService::ResultTimeoutSeconds() {
    const double seconds = ParameterService::I().GetParam("reward_video_ad_result_timeout");
    return seconds > 0.0 ? seconds : DefaultResultTimeoutSeconds;
}

void AdService::ShowFullScreenAd(Action onSuccess, Action onFailed, Action onWillShow, int stageId) {
    StartFullScreenAd(std::make_shared<AdRequest>(std::nullopt, std::move(onSuccess), std::move(onFailed),
                                                  std::move(onWillShow)),
                      stageId);
}

void AdService::ShowFullScreenAd(Engine::LifeRef owner, Action onSuccess, Action onFailed, Action onWillShow,
                                 int stageId) {
    StartFullScreenAd(std::make_shared<AdRequest>(std::move(owner), std::move(onSuccess), std::move(onFailed),
                                                  std::move(onWillShow)),
                      stageId);
}

void AdService::StartFullScreenAd(std::shared_ptr<AdRequest> request, int stageId) {
    // The flag is read first, so with ads removed the SDK is not even asked whether an ad is ready.
    if (NoAds() || !CanShowFullScreenAd(stageId)) {
        request->Fail();
        return;
    }
    // A request still waiting for its ad is over: it hears its failure and gets its sound back.
    if (auto previous = std::exchange(_interstitialRequest, request))
        previous->Fail();
    _interstitialTimeoutDisposable.Dispose();

    auto& unit = MAXInterStitialAdInstance;
    unit.WillShow = [request] { request->WillShow(); };
    unit.OnDisplayed = [request] { request->MarkDisplayed(); };
    unit.OnClosed = [this, request] {
        // Stamped at the close, whatever became of the request: the player has watched an interstitial.
        if (auto* info = PlayerInfo())
            info->LastFullScreenAdWatchedAt = KelTimeUtil::GetNow();
        request->RestoreSound();
        request->Succeed();
        _interstitialTimeoutDisposable.Dispose();
    };
    unit.OnFailed = [this, request] {
        request->Fail();
        _interstitialTimeoutDisposable.Dispose();
    };
    if (!unit.Show()) {
        unit.OnFailed = nullptr;
        request->Fail();
        return;
    }
    // An SDK that never answers the show must not leave the game silent.
    _interstitialTimeoutDisposable =
        Engine::Rx::Timer(ResultTimeoutSeconds()).Subscribe([this, request](long long) {
            _interstitialTimeoutDisposable = {};
            if (request->IsDisplayed() || request->IsAnswered())
                return;
            request->Fail();
            MAXInterStitialAdInstance.LoadInterstitial(); // the hung show used up its ad
        });
}

void AdService::ShowRewardVideoAd(Action onSuccess, Action onFailed, Action onWillShow) {
    StartRewardVideoAd(std::make_shared<AdRequest>(std::nullopt, std::move(onSuccess), std::move(onFailed),
                                                   std::move(onWillShow)));
}

void AdService::ShowRewardVideoAd(Engine::LifeRef owner, Action onSuccess, Action onFailed,
                                  Action onWillShow) {
    StartRewardVideoAd(std::make_shared<AdRequest>(std::move(owner), std::move(onSuccess),
                                                   std::move(onFailed), std::move(onWillShow)));
}

void AdService::StartRewardVideoAd(std::shared_ptr<AdRequest> request) {
    if (auto previous = std::exchange(_rewardRequest, request))
        previous->Fail();
    _timeoutDisposable.Dispose();
    _timeoutDisposable = Engine::Rx::Timer(ResultTimeoutSeconds()).Subscribe([this, request](long long) {
        _timeoutDisposable.Dispose();
        _timeoutDisposable = {};
        if (request->IsDisplayed() || request->IsAnswered())
            return;
        request->Fail();
        MaxRewardAdInstance.LoadRewardedAd(); // the hung show used up its video
    });

    auto willShow = [request] { request->WillShow(); };
    auto success = [request] {
        request->Succeed();
        request->RestoreSound();
    };
    auto failed = [this, request] {
        request->Fail();
        _timeoutDisposable.Dispose();
    };
    auto closed = [this, request] {
        if (auto* info = PlayerInfo())
            info->LastRewardWatchedAt = KelTimeUtil::GetNow();
        // Closed before the reward: the caller hears that nothing was earned.
        request->Fail();
        _timeoutDisposable.Dispose();
    };
    auto displayed = [request] { request->MarkDisplayed(); };
    if (!ShowMAXVideoAd(willShow, success, failed, closed, displayed)) {
        request->Fail();
        _timeoutDisposable.Dispose();
    }
}

bool AdService::ShowMAXVideoAd(Action willShowCB, Action successCB, Action failedCB, Action onClosedCB,
                               Action onDisplayedCB) {
    if (!IsMaxInitialized)
        return false;
    auto& unit = MaxRewardAdInstance;
    unit.OnVideoAdSucceeded = std::move(successCB);
    unit.OnVideoAdClosed = std::move(onClosedCB);
    unit.OnFailed = std::move(failedCB);
    // A later load failure belongs to no request.
    unit.OnFailedToLoad = nullptr;
    unit.WillShow = std::move(willShowCB);
    unit.OnDisplayed = std::move(onDisplayedCB);
    if (unit.Show())
        return true;
    unit.OnFailed = nullptr;
    return false;
}

bool AdService::IsRewardReady() {
    return IsMaxInitialized && MaxRewardAdInstance.IsRewardReady();
}
