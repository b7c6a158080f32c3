#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <iterator>

#include "engine/core/Runtime.h"
#include "engine/tween/TweenCore.h"

namespace Engine {

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    // Take the lists out first: a tween's destruction may run code that asks for this manager.
    auto tweens = std::move(_tweens);
    auto added = std::move(_added);
    _tweens.clear();
    _added.clear();
}

void TweenManager::Add(std::shared_ptr<Detail::TweenCore> core) {
    core->SetManager(this);
    core->SetAutoKill(_settings.DefaultAutoKill);
    const AutoPlay a = _settings.DefaultAutoPlay;
    if (core->IsSequence()) {
        core->SetPlaying(a == AutoPlay::Sequences || a == AutoPlay::All);
    } else {
        core->SetPlaying(a == AutoPlay::Tweens || a == AutoPlay::All);
        core->SetEase(_settings.DefaultEase);
    }
    (_updating ? _added : _tweens).push_back(std::move(core));
}

std::size_t TweenManager::ActiveCount() const {
    auto live = [](const auto& t) { return !t->Detached(); };
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), live) +
                                    std::count_if(_added.begin(), _added.end(), live));
}

void TweenManager::PreLateUpdate() {
    const Time& time = Runtime::Current().GetTime();
    const float scaled = time.DeltaTime;
    const float unscaled = time.UnscaledDeltaTime;
    _updating = true;
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        Detail::TweenCore* t = _tweens[i].get();
        if (t->Detached())
            continue;
        if (!t->PlayingFlag()) {
            // A paused or finished tween still dies with its object.
            if (!t->TargetsAlive())
                t->Kill(false);
            continue;
        }
        t->Tick(scaled, unscaled);
    }
    _updating = false;
    if (_dirty)
        Compact();
    if (!_added.empty()) {
        // Those already killed or put into a sequence during the pass never join.
        auto added = std::move(_added);
        _added.clear();
        for (auto& t : added)
            if (!t->Detached())
                _tweens.push_back(std::move(t));
    }
}

void TweenManager::Compact() {
    _dirty = false;
    auto keep =
        std::stable_partition(_tweens.begin(), _tweens.end(), [](const auto& t) { return !t->Detached(); });
    // Free them only once the list is whole again: a freed tween's captures may run code that adds tweens.
    std::move(keep, _tweens.end(), std::back_inserter(_dropped));
    _tweens.erase(keep, _tweens.end());
    _dropped.clear();
}

} // namespace Engine
