#pragma once

#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Component.h"

namespace Shared::UI {

// The transition curtain: a full-screen image that fades in before a scene change and out when the next
// scene is ready. Show and Hide are awaitable; a non-forced Show while a fade runs returns at once.
class Interlude : public Engine::Component {
public:
    float _fadeTime = 0.4f;

    Engine::Task<void> Show(bool force = false, std::function<void()> onComplete = nullptr);
    Engine::Task<void> Hide(bool force = false, std::function<void()> onComplete = nullptr);
    void ForceTween(bool show);
    bool IsPlaying() const { return _fading; }

    // The curtain's state: alpha of the image and whether it is shown at all.
    float Alpha() const { return _alpha; }
    bool ImageActive() const { return _imageActive; }

protected:
    // Applies the alpha and active flag to the curtain image.
    virtual void Apply() {}

private:
    Engine::Task<void> Fade(float target, std::function<void()> onComplete, bool deactivateAtEnd);

    float _alpha = 0.0f;
    bool _imageActive = false;
    bool _fading = false;
    int _fadeId = 0;
};

} // namespace Shared::UI
