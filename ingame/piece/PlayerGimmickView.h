#pragma once

#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "ingame/messages/BoosterType.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace ProjectName::InGame {

// What a booster shows on the board piece it is used on.
class PlayerGimmickView : public Engine::Component {
public:
    virtual BoosterType GimmickType() const = 0;
};

// The hammer's strike on a ball: the hammer swings back, holds, then comes down, with the crash sound and a
// heavy vibration; the view hides itself when it lands.
class PlayerHammerGimmickView : public PlayerGimmickView {
public:
    BoosterType GimmickType() const override { return BoosterType::Hammer; }

    // The moving part (it turns about its local x axis).
    Engine::WeakRef<Engine::GameObject> _hammerObject;
    int _crashSoundIndex = 0;

    // The strike to its end; cancelling stops the running swing (and ends the wait quietly).
    Engine::Task<void> WaitHitAnimation(Engine::CancellationToken token);

    // A hammer standing over `parent` (a ball), hidden until a strike shows it.
    static PlayerHammerGimmickView* Create(Engine::Transform& parent);
};

} // namespace ProjectName::InGame
