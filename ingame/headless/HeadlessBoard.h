#pragma once

#include <memory>

#include "ingame/flight/FlightPlan.h"

namespace ProjectName::InGame {

class PuzzleBoardModel;
class PuzzleBoardVM;

// Headless play of a board with the game's own planner: no views, no frame loop, no animation. Each tap is
// planned exactly as in the stage (FlightPlanner through PieceVM::PlanMove: ConsumeMoves and OnPieceMoved
// first, then the path) and its result applied at once, in the order the flight would run it: each bounce
// (the rope's shown counter drops, a rope may be cut), then the end:
//  - FlyOff: the ball is solved (the board's combo and OnAllSolved run);
//  - BallStrike / StepLimit: the ball lies struck, CheckForFailure is published, and unless the stage is
//    failing (OnFail turned self-return off) OnBallFix restores what the move cut or exploded and the ball
//    is back in its cell, input on again;
//  - BombStrike: the bomb explodes and GameOver(BombExploded) is published at once.
// All of it goes over the stage's message bus, so a game model listening there counts the moves.
//
// Use: in a live Engine::Runtime (a test harness or a tool's own), make the board model, then
//   auto* board = HeadlessBoard::Build(model);      // objects with colliders under a new root object
//   auto r = HeadlessBoard::TapBall(*board, i, t);   // t: the clock the rails are read at (seconds)
//   HeadlessBoard::TurnRope(*board, j);              // a tap on a rope: a quarter turn costing a move
// Destroy the board's object (GameObject::Destroy on board->GetGameObject()) when done; the objects go at
// the end of the next frame, or with the runtime.
class HeadlessBoard {
public:
    struct TapResult {
        bool Accepted = false; // false: the ball could not move (locked, solved, input off); nothing spent
        FlightPlan Plan;       // the planned path (segments, end, bounces)
    };

    // A board root with a PuzzleBoardVM initialised without views; null when the model is not playable.
    static PuzzleBoardVM* Build(const std::shared_ptr<PuzzleBoardModel>& model);
    // Taps ball `index` (model order) at `clock` seconds.
    static TapResult TapBall(PuzzleBoardVM& board, int index, double clock);
    // Taps rope `index`; true when it turned (a move spent).
    static bool TurnRope(PuzzleBoardVM& board, int index);
};

} // namespace ProjectName::InGame
