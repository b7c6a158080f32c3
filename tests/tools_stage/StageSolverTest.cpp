// The solver on small boards whose answers are known by hand.
#include <gtest/gtest.h>

#include "app/mvvm/Singleton.h"
#include "engine/rx/MessageBroker.h"
#include "tests/support/Harness.h"
#include "tools/stage/StageBoard.h"
#include "tools/stage/StageSolver.h"

using StageTool::CellRow;
using StageTool::SolverAction;

namespace {

class StageSolverTest : public ::testing::Test {
protected:
    ~StageSolverTest() override {
        Engine::Rx::MessageBroker::ResetForTests();
        Shared::SingletonRegistry::ResetAll();
    }
    StageTool::SolveResult Solve(const std::vector<CellRow>& rows, int moves) {
        StageTool::SolveOptions options;
        options.MoveLimit = moves;
        return StageTool::StageSolver::Solve(
            [rows] { return StageTool::MakeBoard(rows, StageTool::DefaultSettings()); }, options);
    }
    TestSupport::Harness H;
};

TEST_F(StageSolverTest, FewestMovesAndTheOrderThatClears) {
    struct Case {
        const char* Name;
        std::vector<CellRow> Rows;
        int Moves;
        bool Solvable;
        int Fewest;
    };
    const std::vector<Case> cases{
        {"one free ball", {{"1_1_1"}}, 1, true, 1},
        // The lower ball is blocked by the upper one until that one has gone.
        {"a blocked ball waits its turn", {{"1_1_1"}, {"1_1_2"}}, 2, true, 2},
        // A straight rope across the path sends the ball back down, off the board.
        {"a rope in the way still lets the ball off", {{"0"}, {"2_0_0"}, {"0"}, {"1_1_1"}}, 1, true, 1},
        // Its only way is into the bomb.
        {"a ball that can only hit a bomb", {{"3"}, {"0"}, {"1_1_1"}}, 5, false, -1},
        // Two balls, one move.
        {"too few moves", {{"1_1_1"}, {"1_1_2"}}, 1, false, -1},
        // Across, the turnable rope sends the ball back down into the bomb; turned along the board (a move)
        // it lets the ball fly up and off.
        {"a rope must be turned first", {{"0"}, {"2_0_0_1"}, {"1_1_1"}, {"3"}}, 2, true, 2},
    };
    for (const auto& c : cases) {
        auto r = Solve(c.Rows, c.Moves);
        EXPECT_TRUE(r.Error.empty()) << c.Name << ": " << r.Error;
        EXPECT_EQ(r.Solvable, c.Solvable) << c.Name;
        EXPECT_EQ(r.MinMoves, c.Fewest)
            << c.Name << " [" << StageTool::StageSolver::Describe(r.Solution) << "]";
        EXPECT_FALSE(r.GaveUp) << c.Name;
    }
}

TEST_F(StageSolverTest, ARopeTurnIsPartOfTheSolution) {
    auto r = Solve({{"0"}, {"2_0_0_1"}, {"1_1_1"}, {"3"}}, 2);
    ASSERT_TRUE(r.Solvable);
    EXPECT_EQ(r.Solution,
              (std::vector<SolverAction>{{SolverAction::Kind::Rope, 0}, {SolverAction::Kind::Ball, 0}}));
}

TEST_F(StageSolverTest, AnUnplayableBoardIsReportedNotSolved) {
    auto r = Solve({{"1_1"}}, 3); // a ball code without its colour
    EXPECT_FALSE(r.Solvable);
    EXPECT_FALSE(r.Error.empty());
}

} // namespace
