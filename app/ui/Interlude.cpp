/*
 * Fades a curtain image by keeping the wanted state in _alpha and _imageActive and letting Apply
 * copy it to the image. Show and Hide either set that state at once through ForceTween or start
 * the Fade coroutine, which tweens _alpha. Every start or forced change raises _fadeId, so a
 * coroutine that wakes later can tell it has been replaced.
 */
#include "app/ui/Interlude.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"

namespace Shared::UI {

void Interlude::ForceTween(bool show) {
    ++_fadeId; // first: killing may resume the killed fade's waiter at once
    _tween.Kill();
    _tween = {};
    _alpha = show ? 1.0f : 0.0f;
    _imageActive = show;
    Apply();
}

void Interlude::SetColor(const Engine::Color& color) {
    if (auto* img = _img.Get())
        img->SetColor(color);
    // Apply puts _alpha back, so the alpha of the given colour has no effect: passing an opaque
    // colour while the curtain is clear keeps it clear.
    Apply();
}

void Interlude::Apply() {
    auto* img = _img.Get();
    if (!img)
        return;
    Engine::Color c = img->GetColor();
    c.a = _alpha;
    img->SetColor(c);
    img->GetGameObject().SetActive(_imageActive);
}

Engine::Task<void> Interlude::Show(bool force, std::function<void()> onComplete) {
    if (force) {
        ForceTween(true);
        return Engine::Task<void>::Completed();
    }
    // On this path onComplete is dropped without being called.
    if (IsPlaying())
        return Engine::Task<void>::Completed();
    // The image has to be active before the tween starts, or the fade would run on a hidden
    // object.
    _imageActive = true;
    Apply();
    return Fade(Engine::RefOf(this), 1.0f, std::move(onComplete), false);
}

Engine::Task<void> Interlude::Hide(bool force, std::function<void()> onComplete) {
    if (force) {
        ForceTween(false);
        return Engine::Task<void>::Completed();
    }
    return Fade(Engine::RefOf(this), 0.0f, std::move(onComplete), true);
}

// Static with a weak reference because the component can be destroyed while the coroutine waits;
// `me` must be fetched again after the co_await. Example: a Show holds id 5, a Hide raises it to
// 6, and the Show wakes, sees 5 != 6 and leaves.
Engine::Task<void> Interlude::Fade(Engine::WeakRef<Interlude> self, float target,
                                   std::function<void()> onComplete, bool deactivateAtEnd) {
    Interlude* me = self.Get();
    int id = ++me->_fadeId; // first: killing may resume the killed fade's waiter at once
    me->_tween.Kill();
    Engine::Tween tween = Engine::Tweens::To<float>([me] { return me->_alpha; },
                                                    [me](float a) {
                                                        me->_alpha = a;
                                                        me->Apply();
                                                    },
                                                    target, std::max(me->_fadeTime, 0.0f));
    tween.SetEase(me->_ease).SetLink(me).Play();
    me->_tween = tween;
    auto wait = tween.WaitAsync();
    co_await wait;
    me = self.Get();
    if (!me || id != me->_fadeId)
        co_return; // the curtain went, or a newer fade or a forced change took over: no action
    // State is settled before onComplete runs, so an action that starts another fade is not
    // overwritten by this one.
    me->_tween = {};
    if (deactivateAtEnd) {
        me->_imageActive = false;
        me->Apply();
    }
    if (onComplete)
        onComplete();
}

} // namespace Shared::UI
