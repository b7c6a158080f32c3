#include "ingame/headless/HeadlessBoard.h"

#include "engine/core/GameObject.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "ingame/piece/PieceVM.h"
#include "ingame/rope/RopeVM.h"

namespace ProjectName::InGame {

PuzzleBoardVM* HeadlessBoard::Build(const std::shared_ptr<PuzzleBoardModel>& model) {
    if (!model || !model->IsPlayable())
        return nullptr;
    auto* root = Engine::GameObject::Create("HeadlessBoard");
    auto* board = root->AddComponent<PuzzleBoardVM>();
    board->Init(model, false);
    return board;
}

HeadlessBoard::TapResult HeadlessBoard::TapBall(PuzzleBoardVM& board, int index, double clock) {
    TapResult result;
    auto* ball = board.Piece(index);
    if (!ball)
        return result;
    auto& piece = *ball;
    if (!piece.PlanMove(result.Plan, clock))
        return result;
    result.Accepted = true;
    const auto& plan = result.Plan;
    for (const auto& seg : plan.Segments)
        if (seg.Rope) {
            piece.PreBound(seg);
            piece.Bound(seg);
        }
    switch (plan.End) {
    case FlightEnd::FlyOff:
        piece.GetModel()->SetIsMoving(false);
        piece.GetModel()->Solve(true);
        break;
    case FlightEnd::BallStrike:
    case FlightEnd::StepLimit:
        piece.Strike(plan);
        piece.AfterStrike(true);
        break;
    case FlightEnd::BombStrike:
        piece.Strike(plan);
        PieceVM::PublishBombGameOver();
        break;
    }
    return result;
}

bool HeadlessBoard::TurnRope(PuzzleBoardVM& board, int index) {
    auto* rope = board.Rope(index);
    return rope && rope->GetModel()->Rotate();
}

} // namespace ProjectName::InGame
