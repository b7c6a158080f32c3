#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Shared::UI {

// The transition curtain: a full-screen image that fades in before a scene change and out when the next
// scene is ready. Show and Hide are awaitable; a non-forced Show while a fade runs returns at once.
class Interlude : public Engine::Component {
public:
    Engine::WeakRef<Engine::Image> _img;
    float _fadeTime = 0.4f;
    Engine::Ease _ease = Engine::Ease::Linear;

    // Forced: covers at once (no action). Else, unless a fade runs, fades in and then calls the action.
    Engine::Task<void> Show(bool force = false, std::function<void()> onComplete = nullptr);
    // Forced: clears at once (no action). Else kills a running fade, fades out from where it is, hides the
    // image and calls the action.
    Engine::Task<void> Hide(bool force = false, std::function<void()> onComplete = nullptr);
    void ForceTween(bool show);
    void SetColor(const Engine::Color& color);
    bool IsPlaying() const { return _tween.IsActive(); }

    // The curtain's state: alpha of the image and whether it is shown at all.
    float Alpha() const { return _alpha; }
    bool ImageActive() const { return _imageActive; }

protected:
    // Applies the alpha and active flag to the curtain image.
    virtual void Apply();

private:
    static Engine::Task<void> Fade(Engine::WeakRef<Interlude> self, float target,
                                   std::function<void()> onComplete, bool deactivateAtEnd);

    Engine::Tween _tween;
    float _alpha = 0.0f;
    bool _imageActive = false;
    int _fadeId = 0; // a newer fade or a forced change makes an older fade's end a no-op
};

} // namespace Shared::UI
