// Pictures of the stage, its clear popup and its game-over offer, drawn headless at a phone's portrait size
// and at a wide desktop size, kept under the build folder for looking at.
#include "tests/game_stage/StageFixture.h"

#include "engine/core/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/stage/InGameClearPopup.h"
#include "game/stage/InGameFailPopups.h"
#include "game/stage/InGameSceneVM.h"
#include "game/stage/InGameUIVM.h"
#include "tests/support/TestFolders.h"

namespace StageTest {
namespace {

using namespace ProjectName::InGame;

// Name becomes both the suffix of the test and the prefix of its picture files, so it must be
// unique in the list and use only characters that GoogleTest accepts in test names.
struct Screen {
    int Width, Height;
    const char* Name;
};

class StageScreenshots : public StageFixture, public ::testing::WithParamInterface<Screen> {
protected:
    void BootAt(const Screen& s) {
        BootToStage([&] {
            // The screen and the backend get the same size; otherwise the layout would be made for
            // one size and drawn at another.
            H().Runtime().App().SetScreenSize(s.Width, s.Height);
            H().Runtime().GetSystem<Engine::RenderSystem>().AttachBackend(
                Engine::CreateHeadlessBackend({s.Width, s.Height, "stage", false}));
        });
    }
    void Shot(const std::string& what) {
        auto& render = H().Runtime().GetSystem<Engine::RenderSystem>();
        // Gives names such as portrait_stage.png, so the two screens do not overwrite each other's
        // pictures.
        auto file =
            TestSupport::OutputDir("stage_shots") / (std::string(GetParam().Name) + "_" + what + ".png");
        ASSERT_TRUE(render.DrawFrame());
        ASSERT_TRUE(render.SavePng(file)) << file;
        // A floor of 1000 bytes catches an empty or cut-off file; what the picture shows is left
        // to the eye.
        EXPECT_GT(std::filesystem::file_size(file), 1000u) << file;
    }
};

TEST_P(StageScreenshots, StageClearPopupAndGameOverOffer) {
    BootAt(GetParam());
    Wait(1.0);
    Shot("stage");
    ASSERT_TRUE(ClearByTaps());
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameClearPopup>() != nullptr; }, 10.0));
    Wait(1.0);
    Shot("clear");
    TapButtonOf(*Popup<InGameClearPopup>(), "BtnArea/NextBtn");
    ASSERT_TRUE(WaitForStage(2, 20.0));
    // The offer as a failure on stage 2 shows it.
    auto* hud = Hud();
    // The offer is started as a routine on the HUD, so the picture needs no real failure on stage
    // 2. The figures 100 and 5 equal the coin price and the added moves seen in the StageFlow
    // revives.
    hud->StartRoutine(hud->ShowGameOverPopup(InGameFailData{100, true, 5}, {}, {}, {}, {},
                                             SampleGameEngine::FailType::OutOfMoves));
    Wait(1.0);
    ASSERT_NE(Popup<InGameConfirmOverPopup>(), nullptr);
    Shot("gameover");
}

// The HUD's top row: every control on screen with a margin, none over another.
TEST_P(StageScreenshots, TheHudRowStaysOnScreenWithoutOverlaps) {
    BootAt(GetParam());
    Wait(1.0);
    auto* hud = Hud();
    ASSERT_NE(hud, nullptr);
    // Brings the layout up to date before the rectangles are read, so the checks do not run on
    // stale positions.
    Engine::Canvas::ForceUpdateCanvases();
    std::vector<std::pair<const char*, Engine::Rect>> row;
    auto add = [&](const char* name, const Engine::GameObject* object) {
        // A null object fails the test and leaves the lambda before the rectangle is read, so the
        // row is then one entry short.
        ASSERT_NE(object, nullptr) << name;
        row.emplace_back(name, object->GetComponent<Engine::RectTransform>()->WorldRect());
    };
    add("home", &hud->_homeBtn.Get()->GetGameObject());
    add("title", hud->_stageFrame.Get());
    add("moves", hud->_moveFrame.Get());
    add("retry", &hud->_resetBtn.Get()->GetGameObject());
    add("settings", &hud->_settingBtn.Get()->GetGameObject());
    const float margin = 8.0f;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const auto& [name, r] = row[i];
        EXPECT_GE(r.X, margin) << name;
        // For the width 1080 the right edge may reach 1072, for 1920 it may reach 1912.
        EXPECT_LE(r.X + r.Width, GetParam().Width - margin) << name;
        // Starting at i + 1 compares each pair once: five controls give ten pairs.
        for (std::size_t j = i + 1; j < row.size(); ++j) {
            const auto& [other, o] = row[j];
            // Two rectangles are apart when one ends before the other begins on either axis. The
            // <= lets edges touch: a control ending at x 100 and one starting at x 100 pass.
            const bool apart = r.X + r.Width <= o.X || o.X + o.Width <= r.X || r.Y + r.Height <= o.Y ||
                               o.Y + o.Height <= r.Y;
            EXPECT_TRUE(apart) << name << " overlaps " << other;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, StageScreenshots,
                         ::testing::Values(Screen{1080, 1920, "portrait"}, Screen{1920, 1080, "wide"}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace StageTest
