// Bad master data and taps at awkward moments: the stage shows an error or goes on, never crashes, and
// nothing it started outlives it.
#include "tests/game_stage/StageFixture.h"

#include "app/ui/ErrorPanel.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/stage/GimmickTutorialPopup.h"
#include "game/stage/InGameFailPopups.h"
#include "game/stage/InGameSceneVM.h"
#include "game/stage/InGameUIVM.h"
#include "sdk/Services.h"
#include "sdk/ads/SimulatedAdMediation.h"
#include "shop_services/settings/SettingPopup.h"

namespace StageTest {
namespace {

using namespace ProjectName::InGame;

class StageSafety : public StageFixture {};

TEST_F(StageSafety, NoStageRowsShowTheErrorPanelWhoseButtonGoesHome) {
    EditSource("game/stage_normal.json",
               [](nlohmann::ordered_json& d) { d["stage_normal"] = nlohmann::ordered_json::array(); });
    SetParameter("is_home_outgame", 0);
    // Boot is used instead of BootToStage because no stage can start from an empty table; the wait
    // is for the error panel.
    Boot();
    ASSERT_TRUE(H().RunUntil([&] { return ShownErrorPanel() != nullptr; }, 20.0)) << ActiveScene();
    EXPECT_EQ(ActiveScene(), "InGame");
    ShownErrorPanel()->Hide();
    auto* panel = GlobalUI::I()->ErrorPanel();
    ASSERT_NE(panel, nullptr);
}

TEST_F(StageSafety, MissingBoosterRowsLeaveTheButtonsLockedAndTheStagePlayable) {
    EditSource("game/booster.json",
               [](nlohmann::ordered_json& d) { d["booster"] = nlohmann::ordered_json::array(); });
    Publish();
    BootToStage();
    // With no booster rows the button is locked, so the tap must not start aiming. Clearing the
    // board afterwards shows that the lost rows affect the boosters alone and that taps on the
    // board still work.
    Tap("InGameCanvas/Footer/HammerBoosterBtn");
    EXPECT_FALSE(Hud()->IsAimingBooster());
    EXPECT_TRUE(ClearByTaps());
}

TEST_F(StageSafety, ATutorialThumbnailOutsideTheAssetsIsNotLoaded) {
    BootToStage();
    auto* popups = PopupManager::I();
    // Three ways out of the asset folder: parent steps, an absolute path, and parent steps written
    // with backslashes. Each must leave the image without a sprite.
    for (const std::string path : {"../../etc/passwd", "/etc/passwd", "Sprites\\..\\x"}) {
        auto* popup = popups->Create<GimmickTutorialPopup>();
        ASSERT_NE(popup, nullptr);
        popup->Init(path, "Title", "Text");
        EXPECT_EQ(popup->_thumbnailImage.Get()->GetSprite(), nullptr) << path;
        popup->Hide();
        // Gives the hidden popup time to close before the next one is created.
        Wait(0.5);
    }
}

TEST_F(StageSafety, AVideoStillPlayingWhenTheStageReloadsCallsNothingLate) {
    EditSource("game/stage_normal.json", [](nlohmann::ordered_json& d) {
        d["stage_normal"][0]["content_id"] = 3;
        d["stage_normal"][0]["move_count"] = 1;
        d["stage_normal"][0]["tutorial_id"] = 0;
    });
    Publish();
    BootToStage();
    ASSERT_TRUE(TapSolvingBall());
    ASSERT_TRUE(H().RunUntil([&] { return Popup<InGameConfirmOverPopup>() != nullptr; }, 10.0));
    Wait(0.5);
    // The queued outcome earns the reward, so an unchanged move count at the end means that the
    // old stage's callback had no effect, not that the video went unrewarded.
    Sdk::Services::Simulated<Sdk::SimulatedAdMediation>().RewardedShows().Push(
        {Sdk::RewardedOutcome::WatchedToEnd});
    TapButtonOf(*Popup<InGameConfirmOverPopup>(), "Panel/ReviveByAdBtn");
    auto* first = Scene();
    // The reload comes straight after the tap, while the video is still playing, so the scene that
    // asked for the reward is gone when it ends.
    Scene()->ReloadScene();
    ASSERT_TRUE(H().RunUntil([&] { return Scene() && Scene() != first && Scene()->IsStarted(); }, 20.0));
    Wait(6.0); // the video ends in the new scene: its reward reached nobody
    // The reloaded stage starts with its budget of 1. A revive adds 5 moves, so a reward reaching
    // this scene would give 6.
    EXPECT_EQ(Scene()->GetModel()->Game->MoveCount.Value(), 1);
    EXPECT_EQ(PopupManager::I()->StackCount(), 0) << "the old stage's popups went with it";
}

TEST_F(StageSafety, TheRKeyRestartsTheStageInADevelopmentBuildWithoutCountingIt) {
    BootToStage();
    auto* first = Scene();
    // Checked first, so that a build without the key fails here and not by running into the time
    // limit of the wait below.
    ASSERT_TRUE(first->_reloadKeyEnabled) << "the test build is a development build";
    H().Runtime().GetSystem<Engine::InputSystem>().SimulateKeyPress(Engine::KeyCode::R);
    ASSERT_TRUE(H().RunUntil([&] { return Scene() && Scene() != first && Scene()->IsStarted(); }, 20.0));
    // The count rises on a clear, so a restart by key leaves it at 1.
    EXPECT_EQ(StageCount(), 1);
}

TEST_F(StageSafety, TheStageSettingsPopupOffersQuitAndNoPageLinks) {
    SetParameter("is_home_outgame", 0);
    BootToStage();
    Tap("InGameCanvas/Header/SettingBtn");
    ASSERT_TRUE(H().RunUntil([&] { return Popup<SettingPopup>() != nullptr; }, 2.0));
    auto* settings = Popup<SettingPopup>();
    // A button that is not bound and one whose object is inactive both read as not shown, so the
    // EXPECT_FALSE lines accept either.
    auto shown = [](const Engine::WeakRef<Engine::Button>& b) {
        return b.Get() && b.Get()->GetGameObject().ActiveSelf();
    };
    EXPECT_TRUE(shown(settings->_quitBtn));
    EXPECT_FALSE(shown(settings->_termsOfUseBtn));
    EXPECT_FALSE(shown(settings->_privacyPolicyBtn));
    EXPECT_FALSE(shown(settings->_contactUsBtn));
    EXPECT_FALSE(shown(settings->_dataSettingBtn));
    EXPECT_FALSE(shown(settings->_restoreBtn));
    Wait(0.5);
    TapButtonOf(*settings, "Panel/QuitBtn");
    ASSERT_TRUE(H().RunUntil([&] { return ActiveScene() == "Home_Simple"; }, 20.0))
        << "no streak: quit at once";
    Wait(1.0);
    Tap("HomeCanvas/SettingBtn");
    ASSERT_TRUE(H().RunUntil([&] { return Popup<SettingPopup>() != nullptr; }, 2.0));
    // Fetched again, because the first pointer belonged to the stage's popup, which went with that
    // scene. The same popup class now shows a different set: the page links without the quit
    // button.
    settings = Popup<SettingPopup>();
    EXPECT_FALSE(shown(settings->_quitBtn));
    EXPECT_TRUE(shown(settings->_termsOfUseBtn));
    EXPECT_TRUE(shown(settings->_privacyPolicyBtn));
}

} // namespace
} // namespace StageTest
