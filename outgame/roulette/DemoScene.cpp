/*
 * Runs the roulette panel by itself with 10 coins. The first reward tap stops the arrow and starts
 * a two-second timer, which ends in the panel's close event; that event just sets the received
 * flag.
 */
#include "outgame/roulette/DemoScene.h"

#include "engine/core/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace Kel::Roulette {

void DemoScene::Start() {
    auto* panel = _roulettePanel.Get();
    if (!panel)
        return;
    panel->Init(10);
    panel->OnClickRouletteRewardBtn().Subscribe([this](Engine::Unit) { Recive(); }).AddTo(this);
    // Closing sets the same flag as receiving, so a reward tap that comes after it does nothing.
    panel->OnClickCloseBtn().Subscribe([this](Engine::Unit) { _isReciveReward = true; }).AddTo(this);
}

void DemoScene::Recive() {
    if (_isReciveReward)
        return;
    _isReciveReward = true;
    if (auto* panel = _roulettePanel.Get()) {
        panel->StopRoulette();
        panel->StartAutoClose(2.0f);
    }
}

void DemoScene::Update() {
    auto& runtime = Engine::Runtime::Current();
    if (!runtime.GetSystem<Engine::InputSystem>().GetKeyDown(Engine::KeyCode::R))
        return;
    if (auto* scene = runtime.Scenes().GetActiveScene())
        runtime.Scenes().LoadScene(scene->Name());
}

} // namespace Kel::Roulette
