// The roulette's sector choice and swing, the gift box's single opening and the win-streak badge's states.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "outgame/gift_box/GiftBoxAnimView.h"
#include "outgame/gift_box/GiftBoxTemplates.h"
#include "outgame/gift_box/GiftBoxUtil.h"
#include "outgame/item/ItemData.h"
#include "outgame/item_view/ItemThumbView.h"
#include "outgame/roulette/DemoScene.h"
#include "outgame/roulette/RoulettePanel.h"
#include "outgame/roulette/RouletteTemplates.h"
#include "outgame/win_streak_badge/WinStreakBadgeTemplate.h"
#include "outgame/win_streak_badge/WinStreakVM.h"
#include "tests/outgame_ui/OutGameUIFixture.h"

namespace {

using Kel::Roulette::ArrowRateValue;
using Kel::Roulette::RoulettePanel;
using Kel::Roulette::RouletteView;

// Builds a wheel from pairs of share and multiplier. The order matters, since the choice of a
// sector adds the shares up from the front. The two cell references stay empty, which is enough
// for the pure rules; on a real panel they are filled in by the time the lit cells are read.
std::vector<ArrowRateValue> Sectors(std::initializer_list<std::pair<float, int>> shares) {
    std::vector<ArrowRateValue> out;
    for (auto [rate, m] : shares)
        out.push_back({rate, m, {}, {}});
    return out;
}

TEST(RouletteRules, TheChosenSectorIsTheFirstWhoseRunningShareReachesThePosition) {
    auto sectors = Sectors({{40, 2}, {30, 3}, {30, 5}});
    struct Row {
        float Q;
        int Sector;
    };
    // The running shares are 40, 70 and 100, and a boundary belongs to the sector that ends there:
    // 40 is still the first and 40.5 the second. A position past the total, such as 120, falls
    // back to the first sector.
    for (Row r : {Row{0, 0}, Row{40, 0}, Row{40.5f, 1}, Row{50, 1}, Row{70, 1}, Row{70.5f, 2}, Row{100, 2},
                  Row{120, 0}})
        EXPECT_EQ(RouletteView::ChooseSector(sectors, r.Q), r.Sector) << r.Q;
    // With no sectors the answer is still 0, so a caller must check for an empty list before using
    // it as an index.
    EXPECT_EQ(RouletteView::ChooseSector({}, 50), 0);
}

TEST(RouletteRules, TheArrowSwingsBackAndForthOverTheHalfWheel) {
    struct Row {
        float Rate, Position;
    };
    // The position rises to 180 and falls back, repeating every 360: 270 gives 360 - 270 = 90, and
    // 450 is 90 into the second round.
    for (Row r : {Row{0, 0}, Row{45, 45}, Row{90, 90}, Row{180, 180}, Row{270, 90}, Row{360, 0}, Row{450, 90},
                  Row{540, 180}, Row{630, 90}, Row{720, 0}})
        EXPECT_NEAR(RouletteView::PingPong(r.Rate, 180.0f), r.Position, 1e-3) << r.Rate;
}

class RouletteTest : public OutGameUITest::OutGameUIFixture {
protected:
    // Swaps the template's sectors for the test's own before the caller runs Init. It returns null
    // on failure, because the ASSERT macros cannot be used in a function that returns a value; the
    // test asserts on the result instead.
    RoulettePanel* MakePanel(std::vector<ArrowRateValue> sectors) {
        auto* canvas = Engine::UiFactory::CreateCanvas("Scene", 0, {640.0f, 1136.0f});
        auto* made = H().Runtime().GetResources().Instantiate(Kel::Roulette::RouletteTemplates::PanelPath,
                                                              &canvas->GetTransform());
        auto* panel = made ? made->GetComponent<RoulettePanel>() : nullptr;
        if (panel)
            panel->_roulette.Get()->_magnifyRateList = std::move(sectors);
        return panel;
    }
    std::string Reward(RoulettePanel* p) { return p->_rewardBtnText.Get()->GetText(); }
};

TEST_F(RouletteTest, TheRewardFollowsTheArrowAndStoppingGivesTheMultiplier) {
    Start();
    auto* panel = MakePanel(Sectors({{40, 2}, {30, 3}, {30, 5}}));
    ASSERT_NE(panel, nullptr);
    panel->Init(10);
    // Upright is the middle of the swing, position 50 of 100. That lies between 40 and 70, so the
    // multiplier is 3 and the reward 10 * 3.
    EXPECT_EQ(Reward(panel), "+30") << "the arrow starts upright, over the middle sector";
    EXPECT_EQ(panel->_closeBtnText.Get()->GetText(), "$10 is enough");
    std::vector<std::string> rewards{Reward(panel)};
    for (int i = 0; i < 30; ++i) { // half a second
        H().RunFrames(1);
        // Records a reward only when it changes, so the list gives the sectors in the order they
        // were passed. Two entries show that the arrow went from the middle to the first sector
        // and did not turn back through another.
        if (rewards.back() != Reward(panel))
            rewards.push_back(Reward(panel));
    }
    EXPECT_EQ(rewards, (std::vector<std::string>{"+30", "+20"}));
    auto* view = panel->_roulette.Get();
    // After half a second the arrow has gone a quarter turn from upright and stands at one end of
    // the half wheel, inside the first sector.
    EXPECT_NEAR(view->_arrowTrn.Get()->GetTransform().LocalEulerAngles().z, 90.0f, 0.5f);
    // Stopping returns the multiplier under the arrow and fixes the reward at 10 * 2. The plus
    // sign goes, since the text is now the final amount.
    EXPECT_EQ(panel->StopRoulette(), 2);
    EXPECT_EQ(Reward(panel), "20");
    EXPECT_FALSE(panel->_rewardBtn.Get()->Interactable());
    EXPECT_EQ(panel->_closeBtnText.Get()->GetText(), "Tap to Next Stage");
    float stoppedAt = view->_arrowRate;
    // Ten more frames must leave the arrow exactly where it was, hence the plain equality on a
    // float.
    H().RunFrames(10);
    EXPECT_EQ(view->_arrowRate, stoppedAt);
    // Only the chosen sector is lit.
    int lit = 0;
    for (auto& s : view->_magnifyRateList)
        lit += s._cellOn.Get()->GetGameObject().ActiveSelf();
    EXPECT_EQ(lit, 1);
    EXPECT_TRUE(view->_magnifyRateList[0]._cellOn.Get()->GetGameObject().ActiveSelf());

    int closes = 0;
    panel->OnClickCloseBtn().Subscribe([&](Engine::Unit) { ++closes; }).AddTo(panel);
    panel->StartAutoClose(2.0f);
    // 1.9 seconds is just short of the two-second delay, and 0.2 more takes it past. Checking both
    // sides catches a close that comes too early as well as one that never comes.
    RunSeconds(1.9);
    EXPECT_EQ(closes, 0);
    RunSeconds(0.2);
    EXPECT_EQ(closes, 1);
}

TEST_F(RouletteTest, AnEmptyWheelShowsNothingAndMultipliesByOne) {
    Start();
    auto* panel = MakePanel({});
    ASSERT_NE(panel, nullptr);
    panel->Init(10);
    H().RunFrames(5);
    EXPECT_FALSE(panel->_roulette.Get()->_rouletteObj.Get()->GetGameObject().ActiveSelf());
    // A multiplier of 1 leaves the base reward of 10 as it is, so a wheel without sectors never
    // wipes out the reward.
    EXPECT_EQ(panel->StopRoulette(), 1);
    EXPECT_EQ(Reward(panel), "10");
}

TEST(GiftBoxNames, EachTypeHasItsThreeSpritesAndUnknownTypesArePink) {
    using Kel::GiftBox::GiftBoxUtil;
    using Kel::GiftBox::PresentBoxType;
    struct Row {
        PresentBoxType Type;
        const char* Base;
    };
    // The last row casts a number that matches none of the three named types, to reach the
    // fallback to pink.
    for (Row r :
         {Row{PresentBoxType::Pink, "giftbox_pink"}, Row{PresentBoxType::Blue, "giftbox_blue"},
          Row{PresentBoxType::Gold, "giftbox_gold"}, Row{static_cast<PresentBoxType>(7), "giftbox_pink"}}) {
        EXPECT_EQ(GiftBoxUtil::GetOpenTopName(r.Type), std::string(r.Base) + "_open_top");
        EXPECT_EQ(GiftBoxUtil::GetOpenBtmName(r.Type), std::string(r.Base) + "_open_btm");
        EXPECT_EQ(GiftBoxUtil::GetCloseName(r.Type), std::string(r.Base) + "_close");
    }
}

class GiftBoxTest : public OutGameUITest::OutGameUIFixture {};

TEST_F(GiftBoxTest, TheBoxOpensOnceWhateverIsTapped) {
    Start();
    auto* canvas = Engine::UiFactory::CreateCanvas("Scene", 0, {640.0f, 1136.0f});
    auto* made = H().Runtime().GetResources().Instantiate(Kel::GiftBox::GiftBoxTemplates::AnimViewPath,
                                                          &canvas->GetTransform());
    auto* box = made->GetComponent<Kel::GiftBox::GiftBoxAnimView>();
    box->Init();
    // Init hides the box, and PlayShowAnim below is what brings it up.
    EXPECT_FALSE(made->ActiveSelf());
    box->PlayShowAnim({ItemData("Coin", 0, 50), ItemData("Booster", 2, 1)},
                      Kel::GiftBox::PresentBoxType::Gold);
    H().RunFrames(1);
    EXPECT_TRUE(made->ActiveSelf());
    EXPECT_EQ(box->_close.Get()->SpritePath(), "Sprites/GiftBox/giftbox_gold_close");
    EXPECT_EQ(box->_openTop.Get()->SpritePath(), "Sprites/GiftBox/giftbox_gold_open_top");
    EXPECT_FALSE(box->_close.Get()->SpriteMissing());
    std::vector<ItemThumbView*> thumbs;
    box->_thumbRoot.Get()->GetGameObject().GetComponentsInChildren(thumbs, true);
    // One thumbnail per item, in the order given: the coins come first with their count, then the
    // booster with the sprite for its id.
    ASSERT_EQ(thumbs.size(), 2u);
    EXPECT_EQ(thumbs[0]->_countText.Get()->GetText(), "50");
    EXPECT_EQ(thumbs[1]->_img.Get()->SpritePath(), "Sprites/Booster/hammer");
    RunSeconds(0.5);

    auto* anim = box->_anim.Get();
    Tap(box->_openBtn);
    EXPECT_TRUE(box->IsOpen());
    EXPECT_FALSE(box->_openBtn.Get()->GetGameObject().ActiveSelf());
    RunSeconds(0.3);
    // Taken in the middle of the opening. If the second call restarted the animation, the time
    // would drop back towards 0 instead of going on past this value.
    float during = anim->GetCurrentAnimatorStateInfo(0).NormalizedTime;
    box->PlayOpenAnim();
    H().RunFrames(1);
    EXPECT_GT(anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, during)
        << "a second open does not restart";
    ASSERT_TRUE(H().RunUntil([&] { return box->IsComplete(); }, 3.0));
    // An open call after the end must be ignored too. The state is still Open with a normalized
    // time of at least 1, which means it has played through and not begun again.
    box->PlayOpenAnim();
    H().RunFrames(1);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Open"));
    EXPECT_GE(anim->GetCurrentAnimatorStateInfo(0).NormalizedTime, 1.0f);
    EXPECT_TRUE(box->IsComplete());

    // Shown again it is a new box, closed and waiting for its tap.
    box->PlayShowAnim({ItemData("Coin", 0, 10)}, Kel::GiftBox::PresentBoxType::Blue);
    EXPECT_FALSE(box->IsComplete());
    EXPECT_TRUE(box->_openBtn.Get()->GetGameObject().ActiveSelf());
}

class WinStreakBadgeTest : public OutGameUITest::OutGameUIFixture {
protected:
    // Each call makes its own canvas and badge, so no animator state carries over from one case to
    // the next.
    Kel::WinStreak::WinStreakVM* MakeBadge() {
        auto* canvas = Engine::UiFactory::CreateCanvas("Scene", 0, {640.0f, 1136.0f});
        auto* made = H().Runtime().GetResources().Instantiate(Kel::WinStreak::WinStreakBadgeTemplate::Path,
                                                              &canvas->GetTransform());
        return made->GetComponent<Kel::WinStreak::WinStreakVM>();
    }
};

TEST_F(WinStreakBadgeTest, TheClearCountsUpFromZeroThenUpAndAQuitWarnsOfTheLoss) {
    Start();
    using Kel::WinStreak::WinStreakModel;
    using Kel::WinStreak::WinStreakVM;
    struct Row {
        int Clears;
        int State;
        const char* Prev;
        const char* Current;
    };
    // Clears is the number added in this row, not the total. Both rows make a new model and add
    // one, yet the second expects 1 to 2: the count outlives the model object. The order of the
    // rows therefore matters, and the quit case below starts from the 2 they leave.
    for (Row r : {Row{1, WinStreakVM::UpFromZeroHash, "0", "1"}, Row{1, WinStreakVM::UpHash, "1", "2"}}) {
        auto model = std::make_shared<WinStreakModel>(true, 10);
        for (int i = 0; i < r.Clears; ++i)
            model->AddCount();
        auto* badge = MakeBadge();
        badge->Init(model);
        badge->PlayUpAnim();
        H().RunFrames(1);
        EXPECT_EQ(badge->_anim.Get()->GetCurrentAnimatorStateInfo(0).ShortNameHash, r.State);
        EXPECT_EQ(badge->_prevCount.Get()->GetText(), r.Prev);
        EXPECT_EQ(badge->_currentCount.Get()->GetText(), r.Current);
        // Switched off by hand, so that finding it on a second later proves the animation did it.
        badge->_thunderEffect.Get()->SetActive(false);
        RunSeconds(1.0);
        EXPECT_TRUE(badge->_thunderEffect.Get()->ActiveSelf()) << "the thunder comes on at the end";
    }
    auto model = std::make_shared<WinStreakModel>(true, 10);
    auto* badge = MakeBadge();
    badge->Init(model);
    badge->PlayComfirmResetAnim();
    H().RunFrames(1);
    EXPECT_EQ(badge->_anim.Get()->GetCurrentAnimatorStateInfo(0).ShortNameHash,
              WinStreakVM::ConfirmResetHash);
    EXPECT_TRUE(badge->_title.Get()->ActiveSelf());
    EXPECT_FALSE(badge->_thunderEffect.Get()->ActiveSelf());
    // No clear was added for this model. The 2 is the streak kept from the rows above, and the 0
    // is what quitting would leave.
    EXPECT_EQ(badge->_prevCount.Get()->GetText(), "0");
    EXPECT_EQ(badge->_currentCount.Get()->GetText(), "2");
}

TEST_F(WinStreakBadgeTest, ALockedStreakHidesTheBadge) {
    // Only the parameter differs from the test above: the unlock stage goes from its default of 1
    // to 20 while the model gets the same arguments. The hiding can therefore come from nothing
    // else.
    Start({{"win_streak_unlock_stage", 20}});
    auto* badge = MakeBadge();
    badge->Init(std::make_shared<Kel::WinStreak::WinStreakModel>(true, 10));
    EXPECT_FALSE(badge->GetGameObject().ActiveSelf());
}

} // namespace

namespace {

class RouletteDemoTest : public OutGameUITest::OutGameUIFixture {};

TEST_F(RouletteDemoTest, TheDemoTakesOneRewardTapThenClosesByItself) {
    Start();
    H().Scenes().LoadScene(Kel::Roulette::RouletteTemplates::DemoSceneName);
    // Gives the scene load two frames to take effect before the demo object is looked up.
    H().RunFrames(2);
    auto* demo = H().Scenes().FindFirstObjectOfType<Kel::Roulette::DemoScene>();
    ASSERT_NE(demo, nullptr);
    auto* panel = demo->_roulettePanel.Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->_closeBtnText.Get()->GetText(), "$10 is enough");
    int closes = 0;
    panel->OnClickCloseBtn().Subscribe([&](Engine::Unit) { ++closes; }).AddTo(panel);
    Tap(panel->_rewardBtn);
    EXPECT_TRUE(demo->_isReciveReward);
    EXPECT_EQ(panel->_closeBtnText.Get()->GetText(), "Tap to Next Stage");
    // Where the arrow stops depends on the frames run so far, so the amount is remembered rather
    // than written into the test. The second tap must not change it.
    std::string won = panel->_rewardBtnText.Get()->GetText();
    Tap(panel->_rewardBtn);
    EXPECT_EQ(panel->_rewardBtnText.Get()->GetText(), won);
    // The demo starts the automatic close itself after the reward tap. Exactly one close shows
    // that the second tap neither closed the panel nor set off another close.
    RunSeconds(2.1);
    EXPECT_EQ(closes, 1);
}

} // namespace
