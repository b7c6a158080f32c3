/*
 * Prepares and opens the home scene for tests without a whole boot of the game. StartHome loads
 * the login bonus table, starts the runtime with the home parameters, sets up the bonus and stage
 * services, and registers the scene. OpenHome then loads that scene and runs frames until the home
 * has started or the bonus popup is showing, so StartHome has to come first. Home and Popup look
 * the objects up afresh on each call and give null when there is none.
 */
#include "tests/outgame_home/HomeFixture.h"

#include <nlohmann/json.hpp>

#include "app/scene/SceneRouter.h"
#include "app/settings/GlobalSceneName.h"
#include "data/model/DBModel.h"
#include "engine/scene/SceneManager.h"
#include "game/home/HomeOutGameScene.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/home/HomeSceneVM.h"
#include "outgame/login_bonus/LoginBonusPopup.h"
#include "outgame/login_bonus/LoginBonusService.h"

namespace HomeTest {

std::map<std::string, float> HomeFixture::HomeParams(const std::map<std::string, float>& extra) {
    std::map<std::string, float> p{
        {"home_panel_count", 2},
        {"home_panel_type_01", 0},
        {"home_panel_type_02", 2},
        {"home_start_panel_type", 0},
        {"home_footer_enable", 1},
        {"home_footer_banner_enable", 1},
        {"home_no_ads_footer_banner_btn_enable", 1},
        {"home_no_ads_btn_enable", 1},
        {"home_stage_progress_anim_enable", 0},
        {"login_bonus_enable", 1},
        {"login_bonus_unlock_stage_index", 1},
    };
    // Values from the test replace the defaults of the same name, and new names are added.
    for (const auto& [k, v] : extra)
        p[k] = v;
    return p;
}

void HomeFixture::StartHome(const std::string& loginBonusRows, int stageCount,
                            const std::map<std::string, float>& extra) {
    // The rows arrive as JSON text, already separated by commas and in the column order given
    // here. The joining comma is added just when there are rows, because a trailing comma would
    // make the document invalid; without rows the table is loaded empty.
    const std::string doc =
        R"({"login_bonus": [["id","login_bonus_id","group_id","step_id","item_type","item_id",)"
        R"("item_count","is_repeat"], [])" +
        (loginBonusRows.empty() ? std::string() : "," + loginBonusRows) + "]}";
    std::string error;
    // A failed load ends this function early, so the runtime is not started and the scene is not
    // registered.
    ASSERT_TRUE(Shared::Database::DBModel::I().Game.CacheFromJson(nlohmann::json::parse(doc), error))
        << error;
    Start(HomeParams(extra));
    // The services are set up after the tables and the parameters are in place. The stage count is
    // set after the Init of its service.
    LoginBonusService::I().Init();
    NormalStageService::I().Init({}, {});
    NormalStageService::I().SetTotalCount(stageCount);
    HomeOutGameScene::Register(H().Runtime());
}

void HomeFixture::OpenHome() {
    SceneRouter::Load(GlobalSceneName::Home_OutGame);
    H().RunFrames(2); // the swap happens at the end of the frame
    // Either outcome ends the wait, since the home does not start while the bonus popup is open.
    // The result of the wait is not checked here, so a test has to look at Home or Popup itself.
    H().RunUntil([&] { return (Home() && Home()->IsStarted()) || Popup(); }, 10.0);
}

ProjectName::Home::HomeSceneVM* HomeFixture::Home() {
    return H().Scenes().FindFirstObjectOfType<ProjectName::Home::HomeSceneVM>();
}

LoginBonusPopup* HomeFixture::Popup() {
    return H().Scenes().FindFirstObjectOfType<LoginBonusPopup>();
}

} // namespace HomeTest
