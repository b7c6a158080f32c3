#include "ingame/game_state/GameModel.h"

#include <algorithm>

#include "data/service/ParameterService.h"
#include "engine/async/TaskScheduler.h"
#include "engine/rx/MessageBroker.h"
#include "ingame/board/PuzzleBoardModel.h"
#include "ingame/messages/Messages.h"
#include "ingame/piece/PieceModel.h"

namespace ProjectName::InGame {

using SampleGameEngine::StateType;

GameModel::GameModel(int stageContentId, int moveCount, int stageTutorialId, int gimmickTutorialId,
                     int playerGimmickTutorialId)
    : GameModel(std::make_shared<PuzzleBoardModel>(stageContentId, stageTutorialId, gimmickTutorialId,
                                                   playerGimmickTutorialId),
                moveCount) {}

GameModel::GameModel(std::shared_ptr<PuzzleBoardModel> board, int moveCount)
    : MoveCount(moveCount), PuzzleBoard(std::move(board)) {}

GameModel::~GameModel() {
    _countdowns.Cancel();
}

void GameModel::ConsumeMoveCount() {
    if (MoveCount.Value() > 0)
        MoveCount.SetValue(MoveCount.Value() - 1);
}

void GameModel::AddMoveCount(int n) {
    if (MoveCount.Value() >= 0)
        MoveCount.SetValue(MoveCount.Value() + n);
}

void GameModel::CheckForFailure() {
    if (MoveCount.Value() != 0 || !PuzzleBoard)
        return;
    const auto& pieces = PuzzleBoard->Pieces;
    if (std::any_of(pieces.begin(), pieces.end(), [](const auto& p) { return !p->IsRawSolved(); }))
        FailGameByMoveCount();
}

void GameModel::FailGameByMoveCount() {
    _isAwaitingForFail = true;
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Publish(Messages::OnFail{});
    broker.Publish(Messages::DisableInput{});
    const double delay = ParameterService::I().GetParam("zero_move_count_gameover_delay");
    RunFailCountdown(delay, _countdowns.Token()).Forget();
}

Engine::Task<void> GameModel::RunFailCountdown(double seconds, Engine::CancellationToken token) {
    try {
        auto wait = Engine::Async::Delay(seconds, token);
        co_await wait;
    } catch (const Engine::OperationCanceledException&) {
        co_return; // the model is gone: touch nothing of it
    }
    FailType = SampleGameEngine::FailType::OutOfMoves;
    State.ChangeState(StateType::Fail);
}

void GameModel::MakeGameOver(SampleGameEngine::FailType failType) {
    if (_isAwaitingForFail)
        return;
    FailType = failType;
    Engine::Rx::MessageBroker::Default().Publish(Messages::OnFail{});
    State.ChangeState(StateType::Fail);
}

void GameModel::Revive() {
    FailType = SampleGameEngine::FailType::None;
    _isAwaitingForFail = false;
    _countdowns.Cancel();
    _countdowns = Engine::CancellationTokenSource();
}

} // namespace ProjectName::InGame
