#pragma once

#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "outgame/roulette/RoulettePanel.h"

namespace Kel::Roulette {

// The roulette's own try-out scene: 10 coins on the wheel, one reward tap, R reloads the scene.
class DemoScene : public Engine::Component {
public:
    Engine::WeakRef<RoulettePanel> _roulettePanel;
    bool _isReciveReward = false;

    void Close() { _isReciveReward = true; }

protected:
    void Start() override;
    void Update() override;

private:
    void Recive();
};

} // namespace Kel::Roulette
