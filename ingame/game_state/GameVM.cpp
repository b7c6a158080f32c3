#include "ingame/game_state/GameVM.h"

#include "engine/rx/MessageBroker.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/game_state/GameView.h"
#include "ingame/messages/Messages.h"

namespace SampleGameEngine {

using namespace ProjectName::InGame::Messages;

void GameVM::Init(std::shared_ptr<ProjectName::InGame::GameModel> model) {
    if (auto* view = _view.Get())
        view->WireButtons();
    if (auto* board = _puzzleBoard.Get())
        board->Init(model->PuzzleBoard);
    VM::Init(std::move(model));
}

void GameVM::Bind() {
    if (!_prop->PuzzleBoard)
        return;
    _prop->PuzzleBoard->OnAllSolved.AsObservable()
        .Subscribe([this](Engine::Unit) { _prop->ClearGame(); })
        .AddTo(this);
}

void GameVM::SetEvent() {
    if (auto* view = _view.Get()) {
        view->OnClickClearBtn.AsObservable().Subscribe([this](int) { ClearGame(); }).AddTo(this);
        view->OnClickFailBtn.AsObservable().Subscribe([this](int) { FailGame(); }).AddTo(this);
    }
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Receive<ConsumeMoves>()
        .Subscribe([this](const ConsumeMoves&) { _prop->ConsumeMoveCount(); })
        .AddTo(this);
    broker.Receive<CheckForFailure>()
        .Subscribe([this](const CheckForFailure&) { _prop->CheckForFailure(); })
        .AddTo(this);
    broker.Receive<GameOver>()
        .Subscribe([this](const GameOver& msg) { _prop->MakeGameOver(msg.FailType); })
        .AddTo(this);
}

void GameVM::StartGame() {
    _prop->State.ChangeState(StateType::Playing);
}

void GameVM::ClearGame() {
    _prop->State.ChangeState(StateType::Clear);
}

void GameVM::FailGame() {
    Engine::Rx::MessageBroker::Default().Publish(OnFail{});
    _prop->State.ChangeState(StateType::Fail);
}

void GameVM::UseBooster(BoosterType boosterType) {
    auto& broker = Engine::Rx::MessageBroker::Default();
    broker.Publish(OnUseBooster(boosterType));
    broker.Publish(HidePlayerGimmickTutorial{});
}

} // namespace SampleGameEngine
