#pragma once

#include <functional>
#include <string>

#include "engine/core/Life.h"
#include "shop_services/ads/AdsType.h"

// One ad unit of the ad-mediation SDK. It keeps the actions the ad service hands it for the current request;
// the SDK's events of its kind reach it through handlers bound to the unit's life.
class KelAbstractAd {
public:
    using Action = std::function<void()>;

    std::string AdUnitId;
    // Called once when the next ad has loaded / the next load fails, then cleared.
    Action OnLoaded;
    Action OnFailedToLoad;
    // Called just before the SDK is asked to show the ad.
    Action WillShow;
    // The SDK reports a full-screen ad on screen.
    Action OnDisplayed;
    // The rewarded video's reward was granted (kept) / the video was closed (kept).
    Action OnVideoAdSucceeded;
    Action OnVideoAdClosed;
    // The full-screen ad failed to display; called once, then cleared.
    Action OnFailed;
    // The interstitial was closed (kept).
    Action OnClosed;
    bool IsValid = false;
    // The banner or rectangle is shown, or a rewarded video is on screen.
    bool IsShow = false;

    KelAbstractAd() = default;
    KelAbstractAd(const KelAbstractAd&) = delete;
    KelAbstractAd& operator=(const KelAbstractAd&) = delete;
    virtual ~KelAbstractAd() = default;

    virtual bool Show() = 0;
    virtual void Hide() = 0;
    virtual void DisposeAd() = 0;
    virtual void OnApplicationPause(bool /*pauseStatus*/) {}
    virtual bool IsMasterEnabled() { return true; }

protected:
    // Runs a once-only action after clearing it, so the action may set a new one.
    static void RunOnce(Action& action) {
        if (auto run = std::move(action)) {
            action = nullptr;
            run();
        }
    }
    static void Run(const Action& action) {
        if (action) {
            auto copy = action; // the action may replace itself
            copy();
        }
    }
    // A full-screen show, to product analytics ("Ads:<kind>") and cloud analytics ("Ads_<kind>").
    static void ReportShow(AdsType type);

    // Handlers on the SDK's events live as long as the unit.
    Engine::LifeOwner _life;
};
