#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Kel::DailyMission {

// The day's reward box on the panel, closed until the last mission is cleared.
class RewardIconView : public Engine::Component {
public:
    Engine::WeakRef<Engine::Image> _openView;
    Engine::WeakRef<Engine::Image> _closeView;

    void Init(bool isOpen);
    // The box swells, opens and settles back.
    Engine::Sequence PlayOpenAnim();
};

} // namespace Kel::DailyMission
