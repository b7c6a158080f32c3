#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/render/RenderSystem.h"
#include "ingame/board/BoardScene.h"
#include "ingame/board/PuzzleBoardVM.h"
#include "tests/ingame/BoardFixture.h"
#include "tests/support/TestFolders.h"

using namespace ProjectName::InGame;

namespace {

// Draws a board through the game's own views: coloured balls with lock pips, straight, diagonal, turnable
// and counted ropes, bombs and rails. The picture goes to $KEL_BOARD_PICTURE_DIR (or the build folder's
// test-frames).
TEST(BoardPictureTest, DrawsTheBoard) {
    Engine::Rx::MessageBroker::ResetForTests();
    TestSupport::Harness h;
    auto& render = h.Runtime().GetSystem<Engine::RenderSystem>();
    render.AttachBackend(Engine::CreateHeadlessBackend({360, 640, "board", false}));
    auto model =
        IngameTest::MakeBoard({{"1_3_1", "0", "1_3_2_2", "0", "3", "0", "1_3_3", "0", "0", "1_4_4"},
                               {"0", "4_3_0", "0", "2_1_0_1", "0", "0", "4_0_0_3", "0", "4_4_0", "0"},
                               {"1_2_5", "0", "0", "0", "3_2_3_0_1", "0", "0", "0", "0", "0"},
                               {"0", "2_0_0_0_2_2_0_1_2", "0", "0", "0", "0", "1_1_6_3", "0", "0", "0"},
                               {"1_1_1", "0", "1_1_2_1", "0", "0", "1_1_3", "0", "0", "3", "1_4_4"}});
    ASSERT_TRUE(model->IsPlayable()) << *model->Error;
    model->StageCamera->PositionZ = 2.0f;
    model->StageCamera->Zoom = 9.5f;
    auto* board = BuildBoardScene(model);
    ASSERT_NE(board, nullptr);
    h.RunFrames(1);
    ASSERT_TRUE(render.DrawFrame());
    const auto image = render.Capture();
    // Not a flat picture: the background and the pieces differ.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image.Height; y += 8)
        for (int x = 0; x < image.Width; x += 8) {
            const auto c = image.AtRow(x, y);
            colours.insert((static_cast<std::uint32_t>(c.R) << 16) | (c.G << 8) | c.B);
        }
    EXPECT_GT(colours.size(), 8u);
    const char* dir = std::getenv("KEL_BOARD_PICTURE_DIR");
    const auto out = (dir && *dir ? std::filesystem::path(dir) : TestSupport::OutputDir("test-frames")) /
                     "board-sample.png";
    EXPECT_TRUE(render.SavePng(out)) << out;
    Engine::Rx::MessageBroker::ResetForTests();
}

} // namespace
