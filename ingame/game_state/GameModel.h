#pragma once

#include <memory>

#include "app/mvvm/Model.h"
#include "engine/async/CancellationToken.h"
#include "engine/async/Task.h"
#include "engine/rx/ReactiveProperty.h"
#include "ingame/game_state/StateModel.h"
#include "ingame/messages/FailType.h"

namespace ProjectName::InGame {

class PuzzleBoardModel;

// One stage's game: moves left (negative = unlimited), the state machine, the board and why it failed.
class GameModel : public Shared::MVVM::Model {
public:
    // From the stage row: makes the board from the stage's content and tutorials.
    GameModel(int stageContentId, int moveCount, int stageTutorialId, int gimmickTutorialId,
              int playerGimmickTutorialId);
    // Around a board already made (tools and tests).
    GameModel(std::shared_ptr<PuzzleBoardModel> board, int moveCount);
    ~GameModel() override;

    Engine::Rx::ReactiveProperty<int> MoveCount;
    StateModel State;
    std::shared_ptr<PuzzleBoardModel> PuzzleBoard;
    SampleGameEngine::FailType FailType = SampleGameEngine::FailType::None;

    // One move less while above 0.
    void ConsumeMoveCount();
    // n more moves unless the count is unlimited.
    void AddMoveCount(int n);
    // Starts the out-of-moves countdown when some ball is not bound to be solved and no move is left.
    void CheckForFailure();
    // The countdown: OnFail and DisableInput at once, Fail(OutOfMoves) after
    // "zero_move_count_gameover_delay". Runs on the frame loop; nobody awaits it.
    void FailGameByMoveCount();
    // Ignored while an out-of-moves countdown runs (that failure wins).
    void MakeGameOver(SampleGameEngine::FailType failType);
    void ClearGame() { State.ChangeState(SampleGameEngine::StateType::Clear); }
    // Clears the failure so the game can go on after a revive; countdowns still waiting are dropped.
    void Revive();

    bool IsAwaitingForFail() const { return _isAwaitingForFail; }

private:
    Engine::Task<void> RunFailCountdown(double seconds, Engine::CancellationToken token);

    bool _isAwaitingForFail = false;
    // The running countdowns: cancelled by a revive (so no countdown of the failed game fails the revived
    // one) and when the model goes (so none touches a dead model).
    Engine::CancellationTokenSource _countdowns;
};

} // namespace ProjectName::InGame
