#pragma once

#include <functional>
#include <memory>

#include "app/mvvm/Singleton.h"
#include "engine/core/Life.h"
#include "engine/rx/Disposable.h"
#include "shop_services/ads/MAXBannerAd.h"
#include "shop_services/ads/MAXInterstitialAd.h"
#include "shop_services/ads/MAXRectangleBannerAd.h"
#include "shop_services/ads/MAXRewardAd.h"

class AdRequest;

// The one facade through which the game shows ads: it starts the ad SDK, owns the four units, paces the
// interstitials, mutes music and effects while a full-screen ad is up and stamps the last interstitial and
// rewarded video watched. While the player's ad-removal flag is on, no banner is shown and no interstitial is
// requested, whoever asks; rewarded videos stay, since the player asks for them.
class AdService : public Shared::Singleton<AdService> {
public:
    using Action = std::function<void()>;

    MAXInterstitialAd MAXInterStitialAdInstance;
    MAXBannerAd MAXBannerAdInstance;
    MAXRectangleBannerAd MAXRectangleBannerAdInstance;
    MAXRewardAd MaxRewardAdInstance;
    // True once the SDK reported its start and the units were started.
    bool IsMaxInitialized = false;

    // Starts the SDK; when it reports its start: consent from the data-sharing flag, not age-restricted, the
    // bottom banner made (hidden), the interstitial and rewarded units loading, onSdkInit, then
    // IsMaxInitialized. A second call changes nothing.
    void InitSdk(Action onSdkInit);

    // Shows the bottom banner once the SDK has started, unless ads are removed; failedCB is never called.
    void ShowBannerBottom(Action failedCB = {});
    void ShowMAXBannerBottom(Action failedCB = {}) { ShowBannerBottom(std::move(failedCB)); }
    // Hides the banner when it is shown.
    void HideBannerBottom();
    void HideMAXBannerBannerBottom() { HideBannerBottom(); }
    // The medium rectangle (debug menu only); never shown while ads are removed.
    void ShowRectangleBanner();
    void ShowMaxRectangleBanner() { ShowRectangleBanner(); }
    void HideRectangleBanner();
    void HideMaxRectangleBanner() { HideRectangleBanner(); }

    // The pacing rules, first refusal wins: the run's first seconds, the stage's gap since the last
    // interstitial (stageId < 0: the current stage count), the gap since the last rewarded video, the chance.
    bool CanShowFullScreenAd(int stageId);
    // Whether a draw b (1 to 99) passes the chance rule at that rate.
    static bool PassesChance(int b, float rate) { return static_cast<float>(b) / 100.0f <= rate; }

    // `callback` as both the success and the failure action.
    void ShowFullScreenAd(Action callback, int stageId) { ShowFullScreenAd(callback, callback, {}, stageId); }
    // Ads removed, pacing refusing, no ad ready, a failed display or no display within the result time-out:
    // onFailed. Otherwise onWillShow just before it shows and onSuccess when it closes. One answer per
    // request.
    void ShowFullScreenAd(Action onSuccess, Action onFailed, Action onWillShow, int stageId);
    // The same, calling nothing once `owner` has gone.
    void ShowFullScreenAd(Engine::LifeRef owner, Action onSuccess, Action onFailed, Action onWillShow,
                          int stageId);

    // A rewarded video: onWillShow before it shows, onSuccess when the reward is granted; onFailed once when
    // no video is ready, it fails to display, it is closed before its reward, or it has not appeared within
    // the result time-out. A new request ends the previous one.
    void ShowRewardVideoAd(Action onSuccess, Action onFailed, Action onWillShow);
    void ShowRewardVideoAd(Engine::LifeRef owner, Action onSuccess, Action onFailed, Action onWillShow);
    // Hands the actions to the rewarded unit (replacing the previous request's) and asks it to show; false
    // before the SDK start or with no video ready. Failed is the display failure only.
    bool ShowMAXVideoAd(Action willShowCB, Action successCB, Action failedCB, Action onClosedCB,
                        Action onDisplayedCB = {});
    bool IsRewardReady();
    void OnApplicationPause(bool) {}

    ~AdService();

private:
    friend class Shared::Singleton<AdService>;
    AdService();
    void OnSdkInitialized();
    void StartFullScreenAd(std::shared_ptr<AdRequest> request, int stageId);
    void StartRewardVideoAd(std::shared_ptr<AdRequest> request);
    // Seconds a request may wait for its ad to appear.
    static double ResultTimeoutSeconds();

    Action _onSdkInit;
    bool _initStarted = false;
    std::shared_ptr<AdRequest> _interstitialRequest;
    std::shared_ptr<AdRequest> _rewardRequest;
    Engine::Rx::Disposable _timeoutDisposable;
    Engine::Rx::Disposable _interstitialTimeoutDisposable;
    Engine::Rx::Disposable _noAdsSubscription;
    Engine::LifeOwner _life;
};
