#pragma once

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "ingame/game_template/SampleGameModel.h"

namespace SampleGameEngine {

class SampleGameView;

// Drives the template's game state from its two buttons. In development builds the R key reloads the scene.
class SampleGameVM : public Shared::MVVM::VM<SampleGameModel> {
public:
    Engine::WeakRef<SampleGameView> _view;

    // Wires the view's buttons, then the base set-up.
    void Init(std::shared_ptr<SampleGameModel> model) override;
    void Bind() override;
    void SetEvent() override;
    // Playing, then the sample event fires 1.
    void StartGame();
    void ClearGame();
    void FailGame();
    void ExcSampleEvent();

protected:
    void Update() override;
};

} // namespace SampleGameEngine
