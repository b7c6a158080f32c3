#pragma once

#include <functional>
#include <string>

#include "sdk/ads/AdTypes.h"

namespace Sdk {

// What a simulated full-screen ad shows.
struct AdScreenRequest {
    AdFormat Format = AdFormat::Interstitial;
    double Seconds = 3.0; // how long the ad plays; a rewarded ad earns its reward at the end
    std::string RewardLabel;
    int RewardAmount = 0;
};

// The player's answers on the screen.
struct AdScreenCallbacks {
    std::function<void()> OnClick; // the ad body was tapped
    std::function<void()> OnClose; // the close button was pressed
};

// The screen a simulated full-screen ad shows while it plays. The ad stand-in calls Show when the ad is
// displayed and Hide when it closes; with no screen installed the stand-in plays the ad unseen.
class IAdScreen {
public:
    virtual ~IAdScreen() = default;
    virtual void Show(const AdScreenRequest& request, AdScreenCallbacks callbacks) = 0;
    // A rewarded ad has played to its end: the reward is earned.
    virtual void MarkRewardEarned() = 0;
    virtual void Hide() = 0;
};

} // namespace Sdk
