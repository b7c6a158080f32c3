#include "app/ui/Interlude.h"

#include <algorithm>

#include "engine/async/TaskScheduler.h"
#include "engine/core/Runtime.h"

namespace Shared::UI {

void Interlude::ForceTween(bool show) {
    ++_fadeId; // kills a running fade
    _fading = false;
    _alpha = show ? 1.0f : 0.0f;
    _imageActive = show;
    Apply();
}

Engine::Task<void> Interlude::Show(bool force, std::function<void()> onComplete) {
    if (force) {
        ForceTween(true);
        return Engine::Task<void>::Completed();
    }
    if (_fading)
        return Engine::Task<void>::Completed();
    _imageActive = true;
    return Fade(1.0f, std::move(onComplete), false);
}

Engine::Task<void> Interlude::Hide(bool force, std::function<void()> onComplete) {
    if (force) {
        ForceTween(false);
        return Engine::Task<void>::Completed();
    }
    return Fade(0.0f, std::move(onComplete), true);
}

Engine::Task<void> Interlude::Fade(float target, std::function<void()> onComplete, bool deactivateAtEnd) {
    int id = ++_fadeId;
    _fading = true;
    float from = _alpha;
    float duration = std::max(_fadeTime, 0.0f);
    double start = Engine::Time::Now();
    auto token = GetDestroyToken();
    Apply();
    for (;;) {
        float t = duration <= 0 ? 1.0f : static_cast<float>((Engine::Time::Now() - start) / duration);
        t = std::clamp(t, 0.0f, 1.0f);
        if (id != _fadeId)
            co_return; // killed by a newer fade: this one never completes its action
        _alpha = from + (target - from) * t;
        Apply();
        if (t >= 1.0f)
            break;
        co_await Engine::Async::NextFrame(token);
    }
    _fading = false;
    if (deactivateAtEnd) {
        _imageActive = false;
        Apply();
    }
    if (onComplete)
        onComplete();
}

} // namespace Shared::UI
