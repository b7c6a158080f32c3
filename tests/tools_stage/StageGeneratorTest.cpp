// The generator keeps only boards the solver clears, with the mix asked for; the renderer draws one.
#include <filesystem>

#include <gtest/gtest.h>

#include "app/mvvm/Singleton.h"
#include "engine/rx/MessageBroker.h"
#include "tests/support/Harness.h"
#include "tools/stage/StageGenerator.h"
#include "tools/stage/StageRenderer.h"

namespace {

class StageGeneratorTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the shared state is reset while H is
    // still there.
    ~StageGeneratorTest() override {
        Engine::Rx::MessageBroker::ResetForTests();
        Shared::SingletonRegistry::ResetAll();
    }
    TestSupport::Harness H;
};

// Counts cells whose code starts with prefix, as rfind from position 0 can match only there. "1_"
// counts "1_1_1" but not "2_1_0"; "3" has no underscore because a bomb may be a bare "3" or carry
// more fields.
int Count(const std::vector<StageTool::CellRow>& rows, const std::string& prefix) {
    int n = 0;
    for (const auto& row : rows)
        for (const auto& cell : row)
            n += cell.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
}

TEST_F(StageGeneratorTest, AGeneratedStageHasItsMixAndClearsWithinItsMoves) {
    StageTool::GenerateOptions o;
    o.Rows = 6;
    o.Columns = 6;
    o.Balls = 4;
    o.TurnableRopes = 1;
    o.Bombs = 1;
    o.SpareMoves = 2;
    // A fixed seed asks for the same board on each run.
    o.Seed = 5;
    const auto settings = StageTool::DefaultSettings();
    auto stage = StageTool::GenerateStage(o, settings);
    ASSERT_TRUE(stage.has_value());
    EXPECT_EQ(stage->Rows.size(), 6u);
    EXPECT_EQ(Count(stage->Rows, "1_"), 4);
    EXPECT_EQ(Count(stage->Rows, "2_"), 1);
    EXPECT_EQ(Count(stage->Rows, "3"), 1);
    // The moves allowed are the fewest needed plus SpareMoves: a board that needs 4 would allow 6.
    EXPECT_EQ(stage->MoveCount, stage->MinMoves + 2);
    StageTool::SolveOptions check;
    check.MoveLimit = stage->MoveCount;
    // Solves a board built anew from the cell codes, so the codes themselves must carry the whole
    // stage and the stated minimum is checked against a separate search.
    auto result =
        StageTool::StageSolver::Solve([&] { return StageTool::MakeBoard(stage->Rows, settings); }, check);
    EXPECT_TRUE(result.Solvable);
    EXPECT_EQ(result.MinMoves, stage->MinMoves);
}

// Failure comes back as an empty optional, not as a board with fewer pieces.
TEST_F(StageGeneratorTest, AnImpossibleMixGivesNothing) {
    StageTool::GenerateOptions o;
    o.Rows = 1;
    o.Columns = 2;
    o.Balls = 3; // more balls than cells
    o.Attempts = 5;
    EXPECT_FALSE(StageTool::GenerateStage(o, StageTool::DefaultSettings()).has_value());
}

TEST_F(StageGeneratorTest, TheRendererWritesAPicture) {
    const auto png = TestSupport::MakeTempDir("kel-stage") / "board.png";
    std::string error;
    ASSERT_TRUE(StageTool::RenderStage(
        [] {
            // Balls, a rope and a bomb together, so one picture takes in all three kinds of piece.
            return StageTool::MakeBoard({{"1_1_1", "2_0_0_0_2_1_0_1_2"}, {"3", "1_2_3_2"}},
                                        StageTool::DefaultSettings());
        },
        png, {}, error))
        << error;
    // Checks only that a file of some size was written; what it shows is not looked at.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
    // MakeTempDir leaves removal to its caller, and the picture's parent is that folder.
    std::filesystem::remove_all(png.parent_path());
}

} // namespace
