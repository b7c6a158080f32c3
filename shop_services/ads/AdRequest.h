#pragma once

#include <functional>
#include <optional>

#include "engine/core/Life.h"

// One full-screen ad request as the ad service runs it. The caller hears at most one answer, success or
// failure, and none once its owner has gone; the game's sound, muted when the ad is about to show, comes back
// whenever the request ends, whatever the end.
class AdRequest {
public:
    using Action = std::function<void()>;

    // No owner: the actions are always called.
    AdRequest(std::optional<Engine::LifeRef> owner, Action onSuccess, Action onFailed, Action onWillShow);

    // The ad is about to show: music and effects to 0, then the caller's will-show action.
    void WillShow();
    // The SDK reports the ad on screen.
    void MarkDisplayed() { _displayed = true; }
    bool IsDisplayed() const { return _displayed; }
    bool IsAnswered() const { return _answered; }

    // The caller's success, unless it was answered already.
    void Succeed();
    // Sound back, then the caller's failure unless it was answered already.
    void Fail();
    // Music back to the player's option volume, effects too; nothing when this request muted nothing.
    void RestoreSound();

private:
    bool OwnerAlive() const { return !_owner || Engine::IsAlive(*_owner); }

    std::optional<Engine::LifeRef> _owner;
    Action _onSuccess;
    Action _onFailed;
    Action _onWillShow;
    bool _muted = false;
    bool _displayed = false;
    bool _answered = false;
};
