#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/rx/Observable.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Button;
class RectTransform;
} // namespace Engine

namespace Kel::StageProgress {

// The ladder's play button with a shine running across it.
class PlayBtn : public Engine::Component {
public:
    Engine::WeakRef<Engine::Button> _btn;
    Engine::WeakRef<Engine::RectTransform> _shinyEffect;
    float _shinyEffectDur = 1.6f;
    float _shinyTravel = 300.0f;

    Engine::Rx::Observable<Engine::Unit> OnClick() const;
    void PlayShinyEffect();

private:
    Engine::Tween _shine;
};

} // namespace Kel::StageProgress
