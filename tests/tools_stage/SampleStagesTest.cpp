// Every stage the game ships can be cleared within its moves, found by the game's own planner.
#include <chrono>
#include <iostream>

#include <gtest/gtest.h>

#include "app/mvvm/Singleton.h"
#include "engine/rx/MessageBroker.h"
#include "tests/support/Harness.h"
#include "tools/stage/StageCatalog.h"

namespace {

TEST(SampleStagesTest, EveryStageIsSolvableWithinItsMoves) {
    TestSupport::Harness h;
    std::string error;
    ASSERT_TRUE(StageTool::LoadMasterSources(TestSupport::SourceDir() / "masterdata", error)) << error;
    const auto stages = StageTool::CachedStages();
    // An empty list would let the loop below pass without checking anything.
    EXPECT_GE(stages.size(), 30u);
    for (const auto& stage : stages) {
        const auto started = std::chrono::steady_clock::now();
        StageTool::SolveOptions options;
        // The search gets the stage's own move count, so a stage that can be cleared only with
        // more moves fails too.
        options.MoveLimit = stage.MoveCount;
        auto result = StageTool::StageSolver::Solve(StageTool::CachedBoard(stage), options);
        const auto ms =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started)
                .count();
        // An expectation, not an assertion, so that one failing stage does not hide the ones after
        // it.
        EXPECT_TRUE(result.Solvable) << "stage " << stage.StageId << ": " << result.Error
                                     << (result.GaveUp ? " (search gave up)" : "");
        // Printed for passing stages as well, which lets the fewest moves be compared with the
        // moves allowed.
        std::cout << "stage " << stage.StageId << ": moves " << stage.MoveCount << ", fewest "
                  << result.MinMoves << " [" << StageTool::StageSolver::Describe(result.Solution) << "], "
                  << result.TriedActions << " actions, " << ms << " ms\n";
    }
    // Both resets clear state that outlives the test, while the harness still exists.
    Engine::Rx::MessageBroker::ResetForTests();
    Shared::SingletonRegistry::ResetAll();
}

} // namespace
