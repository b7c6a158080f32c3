#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

namespace Engine {
class Animator;
}

namespace Kel::StartEffect {

// The banner that opens a hard level.
class StartEffectView : public Engine::Component {
public:
    Engine::WeakRef<Engine::Animator> _hardLevelAnim;

    void Init();
    // Shows the view, plays "Show" to its end, hides the view, then onComplete.
    void PlayHardEffect(std::function<void()> onComplete);
    void PlayNormalEffect() {}
};

} // namespace Kel::StartEffect
