#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ingame/board/PuzzleBoardModel.h"

namespace StageTool {

// One player action: a tap on a ball or on a rope (a quarter turn), by model index.
struct SolverAction {
    enum class Kind { Ball, Rope };
    Kind Type = Kind::Ball;
    int Index = 0;
    bool operator==(const SolverAction&) const = default;
};

struct SolveOptions {
    // Moves the stage gives; negative = unlimited (the search then stops at UnlimitedCap).
    int MoveLimit = -1;
    int UnlimitedCap = 40;
    // The player taps once every TapInterval seconds; rails are read at that clock. With the samples' rails
    // (1 or 2 cells at 1 cell a second) 4 s brings every rail back to its place, so the order of taps is all
    // that matters.
    double TapInterval = 4.0;
    // The search gives up after this many tried actions.
    long MaxActions = 200000;
};

struct SolveResult {
    bool Solvable = false;
    bool GaveUp = false; // the action budget ran out before the answer was known
    int MinMoves = -1;   // fewest moves that clear, when solvable
    std::vector<SolverAction> Solution;
    long TriedActions = 0;
    std::string Error; // the board cannot be played
};

// Searches tap orders (ball taps and rope turns) with the game's own planner on a headless board, by
// iterative deepening: every depth from the number of balls up to the move limit, so the first clear found
// is one of the fewest moves. A ball that flies off bouncing only on ropes without a counter, while no rail
// changes with the clock, is taken at once without trying the alternatives: it has to be tapped some time,
// and tapping it earlier changes no rope and only takes it out of the other balls' way. Needs a live
// Engine::Runtime; the boards it builds are gone when it returns.
class StageSolver {
public:
    // Makes a fresh board model of the stage (it is replayed from the start many times).
    using BoardFactory = std::function<std::shared_ptr<ProjectName::InGame::PuzzleBoardModel>()>;

    static SolveResult Solve(const BoardFactory& makeBoard, const SolveOptions& options);
    // Describes actions as "b3 r1 b0" (ball 3, rope 1, ball 0).
    static std::string Describe(const std::vector<SolverAction>& actions);
};

} // namespace StageTool
