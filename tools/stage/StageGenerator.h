#pragma once

#include <optional>
#include <vector>

#include "tools/stage/StageBoard.h"
#include "tools/stage/StageSolver.h"

namespace StageTool {

// The size and gimmick mix of a stage to make.
struct GenerateOptions {
    int Columns = 10; // 1..10, the board's left columns
    int Rows = 8;
    int Balls = 4;
    int Colors = 3;        // colours drawn from 1..Colors
    int LockedBalls = 0;   // of the balls, locked for 1..3 moves
    int FixedRopes = 0;    // straight ropes that never turn
    int TurnableRopes = 0; // straight ropes a tap turns
    int DiagonalRopes = 0;
    int CutRopes = 0;  // fixed ropes cut after 1..3 bounces
    int RailRopes = 0; // fixed ropes sliding on a rail
    int Bombs = 0;
    int RailBombs = 0;
    int SpareMoves = 1; // moves given beyond the fewest the solver needs
    unsigned Seed = 1;
    int Attempts = 300; // boards tried before giving up
    // The search for each board; a negative move limit becomes balls + turnable ropes + 3.
    SolveOptions Solver{-1, 40, 4.0, 4000};
};

struct GeneratedStage {
    std::vector<CellRow> Rows; // top row first
    int MoveCount = 0;
    int MinMoves = 0;
    std::vector<SolverAction> Solution;
};

// Lays out random boards of the given mix and keeps the first the solver can clear; none when no attempt
// was solvable. Needs a live Engine::Runtime.
std::optional<GeneratedStage> GenerateStage(const GenerateOptions& options,
                                            const ProjectName::InGame::FlightSettings& settings);

} // namespace StageTool
