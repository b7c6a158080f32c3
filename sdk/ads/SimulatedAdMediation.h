#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "sdk/ads/IAdMediation.h"
#include "sdk/core/AnswerQueue.h"
#include "sdk/core/CallLog.h"
#include "sdk/core/ScriptQueue.h"
#include "sdk/screens/IAdScreen.h"

namespace Sdk {

// How the next load of a kind answers.
struct AdLoadScript {
    enum class Result { Loaded, Failed, Never };
    Result Answer = Result::Loaded;
    int ErrorCode = AdErrorCode::NoFill;

    static AdLoadScript Loaded() { return {}; }
    static AdLoadScript Failed(int code = AdErrorCode::NoFill) { return {Result::Failed, code}; }
    static AdLoadScript Never() { return {Result::Never, 0}; }
};

// NeverDisplayed: the show is taken (the ad is used up) but no event ever follows, as when the SDK hangs.
enum class InterstitialOutcome { Watched, ClosedEarly, DisplayFailed, NeverDisplayed };
enum class RewardedOutcome { WatchedToEnd, ClosedEarly, DisplayFailed, NeverDisplayed };

// How the next show of a kind plays when no ad screen is installed (with a screen the player decides, and
// only DisplayFailed and NeverDisplayed are taken from the script). Click adds a click right after the ad is
// displayed.
template <typename Outcome> struct AdShowScript {
    Outcome Result{};
    int ErrorCode = AdErrorCode::DisplayFailed;
    bool Click = false;
};
using InterstitialShowScript = AdShowScript<InterstitialOutcome>;
using RewardedShowScript = AdShowScript<RewardedOutcome>;

struct AdControls {
    double InitDelay = 0.5;
    bool InitNever = false;
    double LoadDelay = 0.5;
    double ShowDelay = 0.0; // from the show call to Displayed (0: the next frame)
    double AdSeconds = 3.0; // how long a full-screen ad plays
    double Revenue = 0.01;  // per impression
    std::string RewardLabel = "Reward";
    int RewardAmount = 1;
};

// The simulated ad-mediation SDK. Events follow the order of the real thing:
//   interstitial watched:   Displayed, (Clicked), impression, ... Hidden
//   interstitial closed early: the same, Hidden after a third of the ad
//   rewarded to the end:    Displayed, (Clicked), ... RevenuePaid, impression, RewardReceived, Hidden
//   rewarded closed early:  Displayed, ... Hidden
//   display failed:         DisplayFailed (also for a show while not ready or while another ad plays)
//   never displayed:        nothing at all
// Loads fail with NotInitialized before the SDK is ready and with NetworkError while the device is offline.
class SimulatedAdMediation final : public IAdMediation {
public:
    using Interface = IAdMediation;

    SimulatedAdMediation() = default;

    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    void SetHasUserConsent(bool consent) override;
    void SetIsAgeRestrictedUser(bool restricted) override;

    void CreateBanner(const std::string& unitId, AdViewPosition position) override;
    void ShowBanner(const std::string& unitId) override;
    void HideBanner(const std::string& unitId) override;
    void CreateMRec(const std::string& unitId, AdViewPosition position) override;
    void ShowMRec(const std::string& unitId) override;
    void HideMRec(const std::string& unitId) override;

    void LoadInterstitial(const std::string& unitId) override;
    bool IsInterstitialReady(const std::string& unitId) override;
    void ShowInterstitial(const std::string& unitId) override;
    void LoadRewarded(const std::string& unitId) override;
    bool IsRewardedReady(const std::string& unitId) override;
    void ShowRewarded(const std::string& unitId) override;
    // There is no screen to show: the call is recorded and a line says it was opened.
    void ShowMediationDebugger() override;

    std::uint64_t SubscribeImpressions(Engine::LifeRef owner,
                                       std::function<void(const AdImpression&)> listener) override;
    void UnsubscribeImpressions(std::uint64_t id) override;

    Signal<>& OnSdkInitialized() override { return _onInitialized; }
    FullScreenAdEvents& InterstitialEvents() override { return _interstitial; }
    RewardedAdEvents& RewardedEvents() override { return _rewarded; }

    // Controls.
    AdControls& Controls() { return _controls; }
    ScriptQueue<AdLoadScript>& InterstitialFills() { return _interstitialFills; }
    ScriptQueue<AdLoadScript>& RewardedFills() { return _rewardedFills; }
    ScriptQueue<InterstitialShowScript>& InterstitialShows() { return _interstitialShows; }
    ScriptQueue<RewardedShowScript>& RewardedShows() { return _rewardedShows; }
    // The screen shown while a full-screen ad plays; none plays them unseen.
    void SetScreen(std::shared_ptr<IAdScreen> screen) { _screen = std::move(screen); }

    // For tests to read.
    const CallLog& Log() const { return _log; }
    bool IsInitialized() const { return _initialized; }
    const std::optional<bool>& CapturedConsent() const { return _consent; }
    const std::optional<bool>& CapturedAgeRestricted() const { return _ageRestricted; }
    int LoadCount(AdFormat format) const;
    bool IsBannerShown(const std::string& unitId) const;
    bool IsMRecShown(const std::string& unitId) const;
    bool IsShowingFullScreenAd() const { return _showing.has_value(); }

private:
    struct AdView {
        AdViewPosition Position = AdViewPosition::BottomCenter;
        bool Shown = false;
    };
    struct ActiveShow {
        std::uint64_t Serial = 0;
        AdFormat Format = AdFormat::Interstitial;
        std::string UnitId;
        bool RewardEarned = false;
    };

    void Load(AdFormat format, const std::string& unitId);
    // Common start of a full-screen show; false when it failed to display.
    bool BeginShow(AdFormat format, const std::string& unitId, bool failed, int errorCode, bool never);
    void OnDisplayed(std::uint64_t serial, bool click, std::optional<RewardedOutcome> rewarded,
                     bool closesEarly);
    void EarnReward(std::uint64_t serial);
    void Close(std::uint64_t serial);
    bool IsActive(std::uint64_t serial) const { return _showing && _showing->Serial == serial; }
    void EmitImpression(AdFormat format, const std::string& unitId);
    FullScreenAdEvents& Events(AdFormat format);
    std::set<std::string>& Ready(AdFormat format);
    void SetViewShown(std::map<std::string, AdView>& views, const std::string& unitId, bool shown);

    AdControls _controls;
    ScriptQueue<AdLoadScript> _interstitialFills;
    ScriptQueue<AdLoadScript> _rewardedFills;
    ScriptQueue<InterstitialShowScript> _interstitialShows;
    ScriptQueue<RewardedShowScript> _rewardedShows;
    std::shared_ptr<IAdScreen> _screen;

    CallLog _log{"Sdk.Ads"};
    AnswerQueue _answers;
    Signal<> _onInitialized;
    FullScreenAdEvents _interstitial;
    RewardedAdEvents _rewarded;
    Signal<const AdImpression&> _impressions;

    bool _initStarted = false;
    bool _initialized = false;
    std::optional<bool> _consent;
    std::optional<bool> _ageRestricted;
    std::map<AdFormat, int> _loadCounts;
    std::set<std::string> _readyInterstitials;
    std::set<std::string> _readyRewarded;
    std::map<std::string, AdView> _banners;
    std::map<std::string, AdView> _mrecs;
    std::optional<ActiveShow> _showing;
    std::uint64_t _nextSerial = 1;
};

} // namespace Sdk
