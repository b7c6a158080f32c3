#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/WeakRef.h"
#include "ingame/booster/PlayerGimmickView.h"

namespace Engine {
class GameObject;
}

namespace ProjectName::InGame {

// The hammer over a ball: raised, held, then brought down on it.
class PlayerHammerGimmickView : public PlayerGimmickView {
public:
    BoosterType GimmickType() const override { return BoosterType::Hammer; }
    // The strike, ending with its sound and a heavy vibration, the view hidden. Cancelling stops the swing.
    Engine::Task<void> WaitHitAnimation(Engine::CancellationToken token);

    Engine::WeakRef<Engine::GameObject> _hammerObject; // the part that swings
    int _crashSoundIndex = 0;
};

} // namespace ProjectName::InGame
