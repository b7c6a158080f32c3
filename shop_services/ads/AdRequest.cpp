/*
 * Carries one ad request from muting to its single answer. _answered lets the first of Succeed and
 * Fail win, while _muted separately tracks whether sound must be restored, so the two can happen
 * in either order.
 */
#include "shop_services/ads/AdRequest.h"

#include "app/sound/KelAudioManager.h"
#include "data/service/PlayerOptionService.h"

AdRequest::AdRequest(std::optional<Engine::LifeRef> owner, Action onSuccess, Action onFailed,
                     Action onWillShow)
    : _owner(std::move(owner)), _onSuccess(std::move(onSuccess)), _onFailed(std::move(onFailed)),
      _onWillShow(std::move(onWillShow)) {}

void AdRequest::WillShow() {
    if (auto* audio = KelAudioManager::I()) {
        audio->SetBgmVolume(0.0f);
        audio->SetSEVolume(0.0f);
    }
    _muted = true;
    if (_onWillShow && OwnerAlive())
        _onWillShow();
}

void AdRequest::RestoreSound() {
    if (!_muted)
        return;
    _muted = false;
    if (auto* audio = KelAudioManager::I()) {
        auto& options = PlayerOptionService::I();
        audio->SetBgmVolume(options.BgmVolume());
        audio->SetSEVolume(options.SeVolume());
    }
}

void AdRequest::Succeed() {
    if (_answered)
        return;
    _answered = true;
    // Moved to a local before the call, and the other action is dropped, so neither outlives the
    // answer with its captures.
    auto run = std::move(_onSuccess);
    _onFailed = nullptr;
    if (run && OwnerAlive())
        run();
}

void AdRequest::Fail() {
    // Comes before the answered check, so a failure arriving after a success still brings the
    // sound back.
    RestoreSound();
    if (_answered)
        return;
    _answered = true;
    auto run = std::move(_onFailed);
    _onSuccess = nullptr;
    if (run && OwnerAlive())
        run();
}
