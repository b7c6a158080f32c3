#pragma once

#include <memory>

#include "app/mvvm/VM.h"
#include "engine/core/WeakRef.h"
#include "ingame/game_state/GameModel.h"
#include "ingame/messages/BoosterType.h"

namespace ProjectName::InGame {
class GameView;
class PuzzleBoardVM;
} // namespace ProjectName::InGame

namespace SampleGameEngine {

// Wires the board's "all solved" and the stage bus's move messages to the game model, and starts, clears
// and fails the game when the stage scene says so.
class GameVM : public Shared::MVVM::VM<ProjectName::InGame::GameModel> {
public:
    Engine::WeakRef<ProjectName::InGame::GameView> _view;
    Engine::WeakRef<ProjectName::InGame::PuzzleBoardVM> _puzzleBoard;

    // Wires the view's buttons, builds the board, then the base set-up (Bind, SetEvent).
    void Init(std::shared_ptr<ProjectName::InGame::GameModel> model) override;
    void Bind() override;
    void SetEvent() override;

    void StartGame();
    void ClearGame();
    // OnFail, then Fail; the fail type stays as it is.
    void FailGame();
    // OnUseBooster, then the booster tutorial closes.
    void UseBooster(BoosterType boosterType);
};

} // namespace SampleGameEngine
