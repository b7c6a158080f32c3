/*
 * Plays the part of an ad SDK: calls are logged, and loads and shows are answered later through a
 * queue, with results taken from scripts and delays from the controls. A load puts the unit id in
 * a ready set; a show takes it out again, and BeginShow records the running ad in _showing under a
 * new serial. OnDisplayed then leads to Close, by timer or by the player's action on the screen,
 * with EarnReward in between for a rewarded ad that earns. Each delayed step carries the serial
 * and does nothing if that show is over, so a late answer cannot touch a newer ad.
 */
#include "sdk/ads/SimulatedAdMediation.h"

#include "engine/core/Log.h"
#include "sdk/Services.h"

namespace Sdk {

const char* ToString(AdFormat format) {
    switch (format) {
    case AdFormat::Banner:
        return "Banner";
    case AdFormat::MRec:
        return "MRec";
    case AdFormat::Interstitial:
        return "Interstitial";
    case AdFormat::Rewarded:
        return "Rewarded";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

void SimulatedAdMediation::SetSdkKey(const std::string& key) {
    _log.Add("SetSdkKey", {MaskId(key)});
}

void SimulatedAdMediation::Initialize() {
    _log.Add("Initialize");
    if (_initStarted)
        return; // the SDK starts once; its event fires once
    // Set before the InitNever test, so a start that never answers still counts and a later call
    // does not retry it.
    _initStarted = true;
    if (_controls.InitNever)
        return;
    _answers.Post(_controls.InitDelay, [this] {
        // Set before the event, so a listener that loads an ad at once is not refused as
        // uninitialized.
        _initialized = true;
        _onInitialized.Emit();
    });
}

void SimulatedAdMediation::SetHasUserConsent(bool consent) {
    _log.Add("SetHasUserConsent", {LogArg(consent)});
    _consent = consent;
}

void SimulatedAdMediation::SetIsAgeRestrictedUser(bool restricted) {
    _log.Add("SetIsAgeRestrictedUser", {LogArg(restricted)});
    _ageRestricted = restricted;
}

void SimulatedAdMediation::CreateBanner(const std::string& unitId, AdViewPosition position) {
    _log.Add("CreateBanner",
             {MaskId(unitId), position == AdViewPosition::BottomCenter ? "BottomCenter" : "Centered"});
    // Creating the same unit again replaces its view, which is hidden until the next show call.
    _banners[unitId] = AdView{position, false};
}

void SimulatedAdMediation::ShowBanner(const std::string& unitId) {
    _log.Add("ShowBanner", {MaskId(unitId)});
    SetViewShown(_banners, unitId, true);
}

void SimulatedAdMediation::HideBanner(const std::string& unitId) {
    _log.Add("HideBanner", {MaskId(unitId)});
    SetViewShown(_banners, unitId, false);
}

void SimulatedAdMediation::CreateMRec(const std::string& unitId, AdViewPosition position) {
    _log.Add("CreateMRec",
             {MaskId(unitId), position == AdViewPosition::BottomCenter ? "BottomCenter" : "Centered"});
    _mrecs[unitId] = AdView{position, false};
}

void SimulatedAdMediation::ShowMRec(const std::string& unitId) {
    _log.Add("ShowMRec", {MaskId(unitId)});
    SetViewShown(_mrecs, unitId, true);
}

void SimulatedAdMediation::HideMRec(const std::string& unitId) {
    _log.Add("HideMRec", {MaskId(unitId)});
    SetViewShown(_mrecs, unitId, false);
}

void SimulatedAdMediation::SetViewShown(std::map<std::string, AdView>& views, const std::string& unitId,
                                        bool shown) {
    // A view that was never created has nothing to show or hide.
    auto it = views.find(unitId);
    if (it != views.end())
        it->second.Shown = shown;
}

bool SimulatedAdMediation::IsBannerShown(const std::string& unitId) const {
    auto it = _banners.find(unitId);
    return it != _banners.end() && it->second.Shown;
}

bool SimulatedAdMediation::IsMRecShown(const std::string& unitId) const {
    auto it = _mrecs.find(unitId);
    return it != _mrecs.end() && it->second.Shown;
}

void SimulatedAdMediation::LoadInterstitial(const std::string& unitId) {
    _log.Add("LoadInterstitial", {MaskId(unitId)});
    Load(AdFormat::Interstitial, unitId);
}

bool SimulatedAdMediation::IsInterstitialReady(const std::string& unitId) {
    _log.Add("IsInterstitialReady", {MaskId(unitId)});
    // Asking does not use the ad up. Ids are kept in a set, so two loads of one unit before a show
    // still give a single show.
    return _readyInterstitials.count(unitId) != 0;
}

void SimulatedAdMediation::ShowInterstitial(const std::string& unitId) {
    _log.Add("ShowInterstitial", {MaskId(unitId)});
    // Taken before the checks in BeginShow, so a show that is refused draws a script as well.
    auto script = _interstitialShows.Next();
    if (!BeginShow(AdFormat::Interstitial, unitId, script.Result == InterstitialOutcome::DisplayFailed,
                   script.ErrorCode, script.Result == InterstitialOutcome::NeverDisplayed))
        return;
    // BeginShow returned true, so _showing is set here.
    auto serial = _showing->Serial;
    _answers.Post(_controls.ShowDelay, [this, serial, click = script.Click,
                                        early = script.Result == InterstitialOutcome::ClosedEarly] {
        OnDisplayed(serial, click, {}, early);
    });
}

void SimulatedAdMediation::LoadRewarded(const std::string& unitId) {
    _log.Add("LoadRewarded", {MaskId(unitId)});
    Load(AdFormat::Rewarded, unitId);
}

bool SimulatedAdMediation::IsRewardedReady(const std::string& unitId) {
    _log.Add("IsRewardedReady", {MaskId(unitId)});
    return _readyRewarded.count(unitId) != 0;
}

void SimulatedAdMediation::ShowRewarded(const std::string& unitId) {
    _log.Add("ShowRewarded", {MaskId(unitId)});
    auto script = _rewardedShows.Next();
    if (!BeginShow(AdFormat::Rewarded, unitId, script.Result == RewardedOutcome::DisplayFailed,
                   script.ErrorCode, script.Result == RewardedOutcome::NeverDisplayed))
        return;
    auto serial = _showing->Serial;
    _answers.Post(_controls.ShowDelay, [this, serial, click = script.Click, outcome = script.Result] {
        // The outcome is passed on to decide the reward; closesEarly is false, so a rewarded ad
        // runs its full length whatever the outcome.
        OnDisplayed(serial, click, outcome, false);
    });
}

void SimulatedAdMediation::ShowMediationDebugger() {
    _log.Add("ShowMediationDebugger");
    Engine::Log::Info("sdk: the mediation debugger was opened");
}

std::uint64_t SimulatedAdMediation::SubscribeImpressions(Engine::LifeRef owner,
                                                         std::function<void(const AdImpression&)> listener) {
    _log.Add("SubscribeImpressions");
    return _impressions.Subscribe(std::move(owner), std::move(listener));
}

void SimulatedAdMediation::UnsubscribeImpressions(std::uint64_t id) {
    _log.Add("UnsubscribeImpressions");
    _impressions.Unsubscribe(id);
}

int SimulatedAdMediation::LoadCount(AdFormat format) const {
    auto it = _loadCounts.find(format);
    return it == _loadCounts.end() ? 0 : it->second;
}

FullScreenAdEvents& SimulatedAdMediation::Events(AdFormat format) {
    return format == AdFormat::Rewarded ? static_cast<FullScreenAdEvents&>(_rewarded) : _interstitial;
}

std::set<std::string>& SimulatedAdMediation::Ready(AdFormat format) {
    return format == AdFormat::Rewarded ? _readyRewarded : _readyInterstitials;
}

void SimulatedAdMediation::Load(AdFormat format, const std::string& unitId) {
    // Counts requests, including those that fail or are never answered.
    ++_loadCounts[format];
    auto script = (format == AdFormat::Rewarded ? _rewardedFills : _interstitialFills).Next();
    if (script.Answer == AdLoadScript::Result::Never)
        return;
    // Initialization is judged at the time of the call, but the network at the time of the answer.
    // With both delays at 0.5, a load made 0.2 seconds after Initialize answers at 0.7, when the
    // SDK is ready, and still fails with NotInitialized.
    bool initialized = _initialized;
    _answers.Post(_controls.LoadDelay, [this, format, unitId, script, initialized] {
        auto& events = Events(format);
        if (!initialized)
            events.LoadFailed.Emit(unitId, AdErrorCode::NotInitialized);
        else if (!DeviceIsOnline())
            events.LoadFailed.Emit(unitId, AdErrorCode::NetworkError);
        else if (script.Answer == AdLoadScript::Result::Failed)
            events.LoadFailed.Emit(unitId, script.ErrorCode);
        else {
            // Marked ready before the event, so a Loaded listener can show the ad straight away.
            Ready(format).insert(unitId);
            events.Loaded.Emit(unitId);
        }
    });
}

bool SimulatedAdMediation::BeginShow(AdFormat format, const std::string& unitId, bool failed, int errorCode,
                                     bool never) {
    // Zero means no failure, so a scripted display failure needs a non-zero code. The order of the
    // tests matters: a running ad is checked first, so that erase does not use up the new unit's
    // ad.
    int code = 0;
    if (_showing)
        code = AdErrorCode::AlreadyShowing; // the unit keeps its ad for later
    else if (Ready(format).erase(unitId) == 0)
        code = AdErrorCode::NotReady;
    else if (failed)
        code = errorCode; // a failed display uses up the loaded ad, as on a device
    if (code != 0) {
        _answers.Post(_controls.ShowDelay,
                      [this, format, unitId, code] { Events(format).DisplayFailed.Emit(unitId, code); });
        return false;
    }
    // _showing stays empty here, so a show that never answers does not block the next one with
    // AlreadyShowing.
    if (never) {
        _log.Add("ShowNeverAnswered", {MaskId(unitId)});
        return false; // the ad is used up and nothing comes back
    }
    _showing = ActiveShow{_nextSerial++, format, unitId, false};
    return true;
}

void SimulatedAdMediation::OnDisplayed(std::uint64_t serial, bool click,
                                       std::optional<RewardedOutcome> rewarded, bool closesEarly) {
    if (!IsActive(serial))
        return;
    // Copies, so the events below do not depend on _showing staying set while listeners run.
    const auto format = _showing->Format;
    const auto unitId = _showing->UnitId;
    auto& events = Events(format);
    events.Displayed.Emit(unitId);
    if (click)
        events.Clicked.Emit(unitId);
    // An interstitial earns its impression on display; a rewarded ad reports it in EarnReward.
    if (format == AdFormat::Interstitial)
        EmitImpression(format, unitId);
    if (!IsActive(serial))
        return; // a listener's reaction ended the show

    const double seconds = _controls.AdSeconds;
    if (_screen) {
        // The player decides: the close button ends the ad, a rewarded one earns its reward when it has
        // played.
        AdScreenCallbacks callbacks;
        // The screen is shared and may outlive this object, so the callbacks test the life
        // reference before using `this`. They post their work to the queue to keep events out of
        // the screen's own call, and the show is checked again when that work runs.
        callbacks.OnClick = [this, serial, life = _answers.Life()] {
            if (Engine::IsAlive(life) && IsActive(serial))
                _answers.Post(0.0, [this, serial] {
                    if (IsActive(serial))
                        Events(_showing->Format).Clicked.Emit(_showing->UnitId);
                });
        };
        callbacks.OnClose = [this, serial, life = _answers.Life()] {
            if (Engine::IsAlive(life))
                _answers.Post(0.0, [this, serial] { Close(serial); });
        };
        AdScreenRequest request{format, seconds, _controls.RewardLabel, _controls.RewardAmount};
        _screen->Show(request, std::move(callbacks));
        // Closing the screen first forfeits the reward: with a 3 second ad closed after 2, this
        // answer finds its serial inactive and does nothing.
        if (format == AdFormat::Rewarded)
            _answers.Post(seconds, [this, serial] { EarnReward(serial); });
        return;
    }
    // A 3 second interstitial closed early ends after 1 second. For interstitials `rewarded` is
    // empty and equals no outcome, so no reward is earned.
    _answers.Post(closesEarly ? seconds / 3.0 : seconds, [this, serial, rewarded] {
        if (rewarded == RewardedOutcome::WatchedToEnd)
            EarnReward(serial);
        Close(serial);
    });
}

void SimulatedAdMediation::EarnReward(std::uint64_t serial) {
    if (!IsActive(serial) || _showing->RewardEarned)
        return;
    // Set before the events, so a repeated call for the same show cannot pay twice.
    _showing->RewardEarned = true;
    const auto unitId = _showing->UnitId;
    _rewarded.RevenuePaid.Emit(unitId);
    EmitImpression(AdFormat::Rewarded, unitId);
    _rewarded.RewardReceived.Emit(unitId, _controls.RewardLabel, _controls.RewardAmount);
    // Tested again because a listener may have ended the show or removed the screen.
    if (_screen && IsActive(serial))
        _screen->MarkRewardEarned();
}

void SimulatedAdMediation::Close(std::uint64_t serial) {
    if (!IsActive(serial))
        return;
    // The show is copied and cleared before Hidden goes out, so a listener can start the next ad
    // without getting AlreadyShowing.
    auto show = *_showing;
    _showing.reset();
    if (_screen)
        _screen->Hide();
    Events(show.Format).Hidden.Emit(show.UnitId);
}

void SimulatedAdMediation::EmitImpression(AdFormat format, const std::string& unitId) {
    _impressions.Emit(AdImpression{unitId, format, _controls.Revenue});
}

} // namespace Sdk
