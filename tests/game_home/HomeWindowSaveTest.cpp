// Prepares the real-window run of the home (tests/game_window/home_window.py): a player save that starts in
// the full home with the day's login bonus due, made through the game's own services, and where the buttons
// that run presses are on each of its screens. Run only by that test (it names the output folder).
#include <cstdlib>
#include <fstream>

#include "tests/game_stage/StageFixture.h"

#include "app/ui/GlobalUI.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/header/CoinVM.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/home/HomeSceneVM.h"
#include "outgame/home_panel/HomePanelVM.h"
#include "outgame/login_bonus/LoginBonusCell.h"
#include "outgame/login_bonus/LoginBonusPopup.h"
#include "outgame/panel_footer/PanelFooterBtnView.h"
#include "outgame/panel_footer/PanelFooterView.h"
#include "outgame/stage_ladder/PlayBtn.h"
#include "outgame/stage_ladder/StageProgressVM.h"
#include "outgame/wallet/WalletService.h"

namespace StageTest {
namespace {

namespace fs = std::filesystem;
using ProjectName::Home::HomeSceneVM;

// The window sizes of the run; a point is kept for each, in window pixels from the top left.
constexpr std::pair<const char*, glm::ivec2> Screens[] = {{"portrait", {1080, 1920}}, {"wide", {1920, 1080}}};

class HomeWindowSave : public StageFixture {
protected:
    void Measure(const char* name, const Engine::GameObject* object) {
        ASSERT_NE(object, nullptr) << name;
        auto& app = H().Runtime().App();
        const int w = app.ScreenWidth, h = app.ScreenHeight;
        for (const auto& [screen, size] : Screens) {
            app.SetScreenSize(size.x, size.y);
            H().RunFrames(2);
            auto p = H().Runtime().GetSystem<Engine::EventSystem>().ScreenPointOf(*object);
            ASSERT_TRUE(p) << name;
            Points[screen][name] = {static_cast<int>(p->x), size.y - static_cast<int>(p->y)};
        }
        app.SetScreenSize(w, h);
        H().RunFrames(2);
    }
    HomeSceneVM* Home() { return H().Scenes().FindFirstObjectOfType<HomeSceneVM>(); }
    nlohmann::ordered_json Points;
};

TEST_F(HomeWindowSave, DISABLED_Prepare) {
    const char* out = std::getenv("KEL_HOME_WINDOW_OUT");
    ASSERT_NE(out, nullptr) << "set KEL_HOME_WINDOW_OUT to the folder to write";
    BootToStage();
    Measure("stage_home", H().Find("InGameCanvas/Header/HomeBtn"));
    // A player past the level that sends players home, at the level the login bonus opens from, with coins
    // for a skin.
    NormalStageService::I().Debug_SetNormalStageTotalCount(5);
    WalletService::I().AddCoin(600);
    Shutdown();
    fs::remove_all(fs::path(out) / "save");
    fs::create_directories(out);
    fs::copy(_dataDir, fs::path(out) / "save", fs::copy_options::recursive);

    // The same save once more, to find the home's buttons.
    Boot();
    ASSERT_TRUE(H().RunUntil([&] { return Popup<LoginBonusPopup>() != nullptr; }, 30.0)) << ActiveScene();
    Wait(1.0);
    auto* bonus = Popup<LoginBonusPopup>();
    auto* today = bonus->_cells.at(0).Get();
    ASSERT_NE(today, nullptr);
    Measure("bonus_receive", &today->_receiveBtn.Get()->GetGameObject());
    ASSERT_TRUE(
        H().Runtime().GetSystem<Engine::EventSystem>().TapObject(today->_receiveBtn.Get()->GetGameObject()));
    ASSERT_TRUE(H().RunUntil([&] { return Home() && Home()->IsStarted(); }, 10.0));
    auto* home = Home();
    Measure("play", &home->_homePanel.Get()->_stageProgress.Get()->GetPlayBtn()->_btn.Get()->GetGameObject());
    Measure("skin_tab",
            &home->_panelFooter.Get()->Button(ProjectName::Home::PanelType::Skin)->GetGameObject());
    Measure("coin_add", &GlobalUI::I()->Header()->Coin()->_addButton.Get()->GetGameObject());
    std::ofstream(fs::path(out) / "points.json") << Points.dump(2) << "\n";
}

} // namespace
} // namespace StageTest
