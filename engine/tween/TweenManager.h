#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/tween/Ease.h"

namespace Engine {

namespace Detail {
class TweenCore;
}

// Which new tweens start playing on their own: none, only sequences, only single tweens, or all.
enum class AutoPlay { None, Sequences, Tweens, All };

struct TweenSettings {
    AutoPlay DefaultAutoPlay = AutoPlay::All;
    bool DefaultAutoKill = true;
    // The easing of a new single tween (sequences run linearly unless given one).
    Ease DefaultEase = Ease::OutQuad;
};

// Drives every tween on the frame clock. Runs in PreLateUpdate: after the components' Update and the step
// sequences and tasks resumed in Update, so a tween made this frame already takes this frame's time and
// LateUpdate sees the new values. Tweens made during the pass (in a callback) join at the next frame; killed
// ones are dropped after the pass, so no list changes while it is walked.
class TweenManager : public System {
public:
    TweenManager();
    ~TweenManager() override;

    TweenSettings& Settings() { return _settings; }
    // Back to the library defaults (all tweens auto-play, auto-kill, out-quad).
    void ResetSettings() { _settings = TweenSettings{}; }

    // Takes a new tween, applying the defaults for its kind.
    void Add(std::shared_ptr<Detail::TweenCore> core);
    // Top-level tweens and sequences that have not been killed.
    std::size_t ActiveCount() const;

    void PreLateUpdate() override;
    // A tween was killed or moved into a sequence: drop it after the pass.
    void MarkDirty() { _dirty = true; }

private:
    void Compact();

    TweenSettings _settings;
    std::vector<std::shared_ptr<Detail::TweenCore>> _tweens;
    std::vector<std::shared_ptr<Detail::TweenCore>> _added;   // made during the pass
    std::vector<std::shared_ptr<Detail::TweenCore>> _dropped; // reused scratch of Compact
    bool _updating = false;
    bool _dirty = false;
};

} // namespace Engine
