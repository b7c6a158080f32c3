// Whole boots of the game that end in the full home scene.
#include <gtest/gtest.h>

#include "app/settings/GlobalSceneName.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "ingame/stage_progress/NormalStageService.h"
#include "outgame/home/HomeSceneVM.h"
#include "outgame/login_bonus/LoginBonusPopup.h"
#include "tests/game_boot/BootFixture.h"

namespace HomeTest {
namespace {

class HomeBoot : public BootTest::BootFixture {
protected:
    // Gives null while no such object is in a scene, so a wait has to test the pointer before it
    // asks whether the home has started.
    ProjectName::Home::HomeSceneVM* Home() {
        return H().Scenes().FindFirstObjectOfType<ProjectName::Home::HomeSceneVM>();
    }
    LoginBonusPopup* Popup() { return H().Scenes().FindFirstObjectOfType<LoginBonusPopup>(); }
};

TEST_F(HomeBoot, PastTheHomeStageLevelTheBootOpensTheFullHomeAndTheDaysBonus) {
    // Boot comes before the stage count is set, and Launch then runs with that count in place.
    Boot();
    // "ingame_to_home_stage_level" is 3; the bonus opens from stage 5.
    NormalStageService::I().SetTotalCount(3);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Home() && Home()->IsStarted(); }));
    EXPECT_EQ(H().Scenes().GetActiveScene()->Name(), GlobalSceneName::Home_OutGame);
    // A count of 3 is enough for the full home but short of the bonus, so no popup may appear.
    EXPECT_EQ(Popup(), nullptr);

    NormalStageService::I().SetTotalCount(6);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return Popup() != nullptr; }));
    EXPECT_EQ(H().Scenes().GetActiveScene()->Name(), GlobalSceneName::Home_OutGame);
    // The home object already exists behind the popup but has not started: it waits for the bonus.
    // A test that waited for IsStarted here would not get past the popup.
    EXPECT_FALSE(Home()->IsStarted());
}

} // namespace
} // namespace HomeTest
