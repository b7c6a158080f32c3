/*
 * Runs one rewarded video at a time and turns the ad service's separate events into a single
 * success or failure call. Show stores the callbacks and raises _pending; the hidden event, a
 * display failure or the timeout then ends the request through Finish. The first of them lowers
 * _pending, which makes the later ones do nothing.
 */
#include "game/stage/StageRewardVideo.h"

#include "app/settings/GlobalSdkId.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "sdk/Services.h"
#include "sdk/ads/IAdMediation.h"
#include "shop_services/ads/AdService.h"

namespace ProjectName::InGame {

StageRewardVideo* StageRewardVideo::Current() {
    return Engine::Runtime::Current().Scenes().FindFirstObjectOfType<StageRewardVideo>();
}

void StageRewardVideo::Awake() {
    auto& events = Sdk::Services::Ads().RewardedEvents();
    const std::string unit = GlobalSdkId::MaxRewardId();
    // Only notes the reward; onSuccess waits for the hidden event, so the game does not go on
    // underneath the video.
    events.RewardReceived.Subscribe(Life(), [this, unit](const std::string& id, const std::string&, int) {
        if (id == unit && _pending)
            _rewarded = true;
    });
    events.Hidden.Subscribe(Life(), [this, unit](const std::string& id) {
        if (id == unit)
            Finish(_rewarded);
    });
    events.DisplayFailed.Subscribe(Life(), [this, unit](const std::string& id, int) {
        if (id == unit)
            Finish(false);
    });
}

void StageRewardVideo::Show(std::function<void()> onSuccess, std::function<void()> onFailed,
                            std::function<void()> onWillShow) {
    auto& ads = Sdk::Services::Ads();
    const std::string unit = GlobalSdkId::MaxRewardId();
    if (_pending || !AdService::I().IsMaxInitialized || !ads.IsRewardedReady(unit)) {
        if (!_pending)
            ads.LoadRewarded(unit); // so that a later press may find one
        if (onFailed)
            onFailed();
        return;
    }
    _pending = true;
    _rewarded = false;
    _onSuccess = std::move(onSuccess);
    _onFailed = std::move(onFailed);
    _timeout = Engine::Tweens::DelayedCall(static_cast<float>(TimeoutSeconds), [this] {
                   Finish(false);
               }).SetLink(&GetGameObject());
    // Called with _pending already up, so a Show made from inside it fails at once.
    if (onWillShow)
        onWillShow();
    ads.ShowRewarded(unit);
}

void StageRewardVideo::Finish(bool rewarded) {
    if (!_pending)
        return;
    _pending = false;
    _timeout.Kill();
    // The callbacks are moved out and the fields cleared before either one runs, because a
    // callback may call Show again and store new ones.
    auto success = std::move(_onSuccess);
    auto failed = std::move(_onFailed);
    _onSuccess = nullptr;
    _onFailed = nullptr;
    Sdk::Services::Ads().LoadRewarded(GlobalSdkId::MaxRewardId());
    if (rewarded) {
        if (success)
            success();
    } else if (failed) {
        failed();
    }
}

} // namespace ProjectName::InGame
