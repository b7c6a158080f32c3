/*
 * Drives the home scene through footer taps, the play button and start parameters, then reads the
 * result from its views and models. A test first calls StartHome with a stage count and
 * parameters, then OpenHome, and goes on only once the scene reports that it has started. The
 * ladder's stage window is also checked on its own, with no scene loaded. Services and the message
 * broker are shared singletons, so a test that subscribes to them also has to unsubscribe.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/scene/InGameSceneContext.h"
#include "app/scene/SceneRouter.h"
#include "app/settings/GlobalSceneName.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/rx/MessageBroker.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/home/HomeSceneVM.h"
#include "outgame/home_panel/HomePanelVM.h"
#include "outgame/home_panel/PanelMoverVM.h"
#include "outgame/no_ads/PlayerPurchaseProductService.h"
#include "outgame/panel_footer/PanelFooterBtnView.h"
#include "outgame/panel_footer/PanelFooterView.h"
#include "outgame/stage_ladder/PlayBtn.h"
#include "outgame/stage_ladder/StageProgressCellView.h"
#include "outgame/stage_ladder/StageProgressVM.h"
#include "outgame/win_streak/WinStreakService.h"
#include "outgame/win_streak_badge/WinStreakVM.h"
#include "tests/outgame_home/HomeFixture.h"

namespace HomeTest {
namespace {

using namespace ProjectName::Home;
using Kel::StageProgress::StageProgressModel;

class HomeSceneTest : public HomeFixture {
protected:
    // Horizontal offset of the panel strip: 0 with slot 0 in view, and one panel width further
    // left for each slot after it, so slot 1 rests at -PanelWidth().
    float StripX() { return Home()->_panelMover.Get()->_root.Get()->AnchoredPosition().x; }
    Kel::StageProgress::StageProgressVM* Ladder() { return Home()->_homePanel.Get()->_stageProgress.Get(); }
};

TEST(StageLadderWindow, AroundTheNextStage) {
    struct Case {
        int n, first, last, current;
    };
    // Five earlier stages stay in front of the next one where there are that many: 100 starts at
    // 95, which puts the current stage at index 5. Lower stages are cut off at 1, so 5 sits at
    // index 4 and 1 at index 0. A count of 0 gives the same window as 1, which holds 29 stages
    // instead of 25.
    for (const Case c : {Case{1, 1, 29, 0}, Case{5, 1, 25, 4}, Case{6, 1, 25, 5}, Case{100, 95, 119, 5},
                         Case{0, 1, 29, 0}}) {
        auto [stages, current] = StageProgressModel::CreateStageCounts(c.n);
        // Fatal on purpose: front() and back() on an empty vector are undefined.
        ASSERT_FALSE(stages.empty());
        EXPECT_EQ(stages.front(), c.first) << c.n;
        EXPECT_EQ(stages.back(), c.last) << c.n;
        EXPECT_EQ(static_cast<int>(stages.size()), c.last - c.first + 1) << c.n;
        EXPECT_EQ(current, c.current) << c.n;
    }
}

TEST_F(HomeSceneTest, StartsOnTheHomePanelWithTheLadderAroundTheStage) {
    StartHome("", 6);
    OpenHome();
    ASSERT_TRUE(Home() && Home()->IsStarted());
    EXPECT_TRUE(Header().GetModel()->CanInput);
    EXPECT_FALSE(Home()->_inputBlock.Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    const auto& cells = Ladder()->Cells();
    // Stage 6 gives the window 1 to 25. Stages 1 to 5 are cleared, and index 5 holds stage 6, the
    // current one.
    ASSERT_EQ(cells.size(), 25u);
    int cleared = 0;
    for (auto& ref : cells)
        cleared += ref.Get()->IsClearedStage() ? 1 : 0;
    EXPECT_EQ(cleared, 5);
    EXPECT_EQ(cells[5].Get()->Data()->StageIndex, 6);
    EXPECT_TRUE(cells[5].Get()->Data()->IsCurrentStage());
    // Both slots' tabs, the home tab on.
    auto* footer = Home()->_panelFooter.Get();
    ASSERT_NE(footer->Button(PanelType::Home), nullptr);
    ASSERT_NE(footer->Button(PanelType::Skin), nullptr);
    EXPECT_TRUE(footer->_root.Get()->GetGameObject().ActiveSelf());
}

TEST_F(HomeSceneTest, TheWinStreakBadgeIdlesWithTheCount) {
    // The stage count equals the unlock stage, so this also pins the boundary: the badge is there
    // at stage 3 itself, not only after it.
    StartHome("", 3, {{"win_streak_enable", 1}, {"win_streak_unlock_stage", 3}});
    // The streak is built up before the scene opens, so the badge has to pick up the count of 3 at
    // its start instead of from a later change.
    WinStreakService::I().Init();
    for (int i = 0; i < 3; ++i)
        WinStreakService::I().AddCount();
    OpenHome();
    ASSERT_TRUE(Home() && Home()->IsStarted());
    auto* badge = Home()->_homePanel.Get()->_winStreak.Get();
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->GetGameObject().ActiveSelf());
    EXPECT_EQ(badge->_currentCount.Get()->GetText(), "3");
    EXPECT_EQ(badge->_anim.Get()->GetCurrentAnimatorStateInfo(0).ShortNameHash,
              Kel::WinStreak::WinStreakVM::IdleHash);
}

TEST_F(HomeSceneTest, FooterTabsSlideThePanelsAndAnnounceThem) {
    StartHome("", 3);
    OpenHome();
    ASSERT_TRUE(Home() && Home()->IsStarted());
    // One list for both message types, so that the order between a hide and a show can be checked
    // too.
    std::vector<std::pair<char, PanelType>> messages;
    auto& broker = Engine::Rx::MessageBroker::Default();
    auto hide = broker.Receive<PanelHideMessage>().Subscribe([&](const PanelHideMessage& m) {
        messages.push_back({'h', m.Type});
    });
    auto show = broker.Receive<PanelShowMessage>().Subscribe([&](const PanelShowMessage& m) {
        messages.push_back({'s', m.Type});
    });
    auto* footer = Home()->_panelFooter.Get();
    const float width = Home()->_panelMover.Get()->PanelWidth();
    Tap(&footer->Button(PanelType::Skin)->GetGameObject());
    // Both messages are there as soon as the tap returns, before time is given to the slide: first
    // the panel that leaves, then the one that comes.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], std::make_pair('h', PanelType::Home));
    EXPECT_EQ(messages[1], std::make_pair('s', PanelType::Skin));
    EXPECT_EQ(Home()->_skinPanel.Get()->ShowCount, 1);
    EXPECT_EQ(Home()->_homePanel.Get()->HideCount, 1);
    RunSeconds(0.4);
    EXPECT_NEAR(StripX(), -width, 0.5f);

    // Back to home while the strip slides: it ends on home all the same.
    Tap(&footer->Button(PanelType::Home)->GetGameObject());
    Tap(&footer->Button(PanelType::Skin)->GetGameObject());
    Tap(&footer->Button(PanelType::Home)->GetGameObject());
    RunSeconds(1.0);
    EXPECT_NEAR(StripX(), 0.0f, 0.5f);
    // The last of the three quick taps decides. The model's type and the strip's resting place
    // must agree, or the footer and the visible panel would drift apart.
    EXPECT_EQ(Home()->GetModel()->PanelMover->CurrentType().Value(), PanelType::Home);
    // The handlers hold a reference to the local list while the broker lives on after the test, so
    // both subscriptions have to end here.
    hide.Dispose();
    show.Dispose();
}

TEST_F(HomeSceneTest, StartPanelAndSlotsFromTheParameters) {
    struct Case {
        std::map<std::string, float> params;
        PanelType current;
        int index;
        bool footerShown;
    };
    // Start type 2 selects Skin in slot 1, so the strip begins one panel width to the left. A
    // panel count of 0 still leaves Home at index 0 but hides the footer. In the last case neither
    // the third slot nor start value 9 leads to a panel, and the scene falls back to Home with its
    // footer shown.
    const std::vector<Case> cases{
        {{{"home_start_panel_type", 2}}, PanelType::Skin, 1, true},
        {{{"home_panel_count", 0}}, PanelType::Home, 0, false},
        // A slot type with no panel in the scene, and a value that is no type.
        {{{"home_panel_count", 3}, {"home_panel_type_03", 3}, {"home_start_panel_type", 9}},
         PanelType::Home,
         0,
         true},
    };
    for (const auto& c : cases) {
        StartHome("", 3, c.params);
        OpenHome();
        ASSERT_TRUE(Home() && Home()->IsStarted());
        const auto& mover = *Home()->GetModel()->PanelMover;
        EXPECT_EQ(mover.CurrentType().Value(), c.current);
        EXPECT_EQ(mover.CurrentIndex().Value(), c.index);
        EXPECT_NEAR(StripX(), -static_cast<float>(c.index) * Home()->_panelMover.Get()->PanelWidth(), 0.5f);
        EXPECT_EQ(Home()->_panelFooter.Get()->_root.Get()->GetGameObject().ActiveSelf(), c.footerShown);
    }
}

TEST_F(HomeSceneTest, PlayGoesToTheNextStageOnce) {
    StartHome("", 7);
    int builds = 0;
    // A scene builder that only counts its calls, so each load of the in-game scene adds one to
    // builds.
    H().Scenes().Register(GlobalSceneName::InGame, [&](Engine::Scene&) { ++builds; });
    OpenHome();
    ASSERT_TRUE(Home() && Home()->IsStarted());
    auto* play = Ladder()->GetPlayBtn();
    ASSERT_NE(play, nullptr);
    Tap(play->_btn);
    // The second tap comes while the first is still leading to the next scene and must not start
    // another load.
    Tap(play->_btn);
    ASSERT_TRUE(H().RunUntil([&] { return builds > 0; }, 5.0));
    // Two more frames after the first build let a second load show itself before the count is
    // compared with 1.
    H().RunFrames(2);
    EXPECT_EQ(builds, 1);
    auto ctx = SceneRouter::GetContext<ProjectName::InGame::InGameSceneContext>();
    ASSERT_TRUE(ctx);
    EXPECT_EQ(ctx->StageType, ProjectName::InGame::StageType::Normal);
    // The stage to play travels in the router's context: the count of 7 given to StartHome arrives
    // unchanged.
    EXPECT_EQ(ctx->StageTotalCount, 7);
}

TEST_F(HomeSceneTest, AdRemovalHidesBothNoAdsButtonsAndTheBanner) {
    StartHome("", 3);
    OpenHome();
    ASSERT_TRUE(Home() && Home()->IsStarted());
    // Both pointers are taken before the removal and read again after it, which works because the
    // buttons are switched off and not destroyed.
    auto* panelBtn = Home()->_homePanel.Get()->_noAdsBtn.Get();
    auto* bannerBtn = Home()->_footerBannerBtn.Get();
    EXPECT_TRUE(panelBtn->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bannerBtn->GetGameObject().ActiveSelf());
    PlayerPurchaseProductService::I().SetNoAds(); // the shop, a pack or a restore all end here
    // No frame is run after SetNoAds, so the views have to react to the change directly and not in
    // a later update.
    EXPECT_FALSE(panelBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bannerBtn->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Home()->_footerBannerArea.Get()->ActiveSelf());
}

} // namespace
} // namespace HomeTest
