#pragma once

#include <functional>

#include "app/mvvm/Singleton.h"
#include "engine/core/Life.h"
#include "engine/rx/Disposable.h"

// The facade over the ad-mediation SDK. The boot starts it here; the units and pacing build on this start.
// While the player's ad-removal flag is on, no banner is shown and no interstitial is requested, whoever
// asks; rewarded videos stay, since the player asks for them.
class AdService : public Shared::Singleton<AdService> {
public:
    // True once the SDK reported its start and the units were started.
    bool IsMaxInitialized = false;
    // Starts the SDK; when it reports its start: consent from the data-sharing flag, not age-restricted, the
    // bottom banner made (hidden), the interstitial and rewarded units loading, onSdkInit, then
    // IsMaxInitialized.
    void InitSdk(std::function<void()> onSdkInit);

    // Shows the bottom banner once the SDK has started, unless ads are removed; failedCB is never called.
    void ShowBannerBottom(std::function<void()> failedCB = {});
    void ShowMAXBannerBottom(std::function<void()> failedCB = {}) { ShowBannerBottom(std::move(failedCB)); }
    void HideBannerBottom();
    void HideMAXBannerBannerBottom() { HideBannerBottom(); }

    // Asks for an interstitial; with ads removed, before the SDK start or with no ad ready, onFailed (when
    // given) and nothing is shown. Otherwise onWillShow just before it shows and onSuccess when it closes
    // (a later request replaces the actions of an earlier one).
    void ShowFullScreenAd(std::function<void()> onSuccess, std::function<void()> onFailed,
                          std::function<void()> onWillShow, int stageId);
    void ShowFullScreenAd(std::function<void()> callback, int stageId) {
        ShowFullScreenAd(callback, callback, {}, stageId);
    }

    ~AdService();

private:
    friend class Shared::Singleton<AdService>;
    AdService();
    void OnSdkInitialized();
    std::function<void()> _onSdkInit;
    std::function<void()> _onInterstitialClosed;
    bool _isBannerShown = false;
    Engine::Rx::Disposable _noAdsSubscription;
    Engine::LifeOwner _life;
};
