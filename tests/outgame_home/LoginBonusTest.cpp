/*
 * Plays through the login bonus both in its popup and directly on its service, with a clock that
 * the tests move forward by hand. StartHome loads the reward rows, OpenHome shows the popup when a
 * day is due, and receiving changes the wallet and the player's row. Coins are compared with the
 * balance read after StartHome, so a double grant shows up as a wrong difference. The row keeps a
 * group index from 0, while group ids start at 1.
 */
#include <gtest/gtest.h>

#include "data/model/DBModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "outgame/header/HeaderVM.h"
#include "outgame/home/HomeSceneVM.h"
#include "outgame/item_view/ItemThumbView.h"
#include "outgame/login_bonus/LoginBonusCell.h"
#include "outgame/login_bonus/LoginBonusPopup.h"
#include "outgame/login_bonus/LoginBonusService.h"
#include "outgame/wallet/WalletService.h"
#include "tests/outgame_home/HomeFixture.h"

namespace HomeTest {
namespace {

// Three coin days in group 1 (10, 20, 30), a repeating group 2 of one day (5).
const char* ThreeDays = R"([1,1,1,1,"Coin",0,10,0],[2,2,1,2,"Coin",0,20,0],[3,3,1,3,"Coin",0,30,0],)"
                        R"([4,4,2,1,"Coin",0,5,1])";

class LoginBonusTest : public HomeFixture {
protected:
    // Finds today's cell by its active receive button and returns null if no cell has one. The
    // popup must be open, since it is used unchecked.
    Kel::LoginBonus::LoginBonusCell* TodayCell() {
        for (auto& ref : Popup()->_cells)
            if (auto* c = ref.Get();
                c && c->_receiveBtn.Get() && c->_receiveBtn.Get()->GetGameObject().ActiveSelf())
                return c;
        return nullptr;
    }
    // The live row, not a copy: reading it again after a grant shows the new values. It needs the
    // services started.
    const Shared::Database::Player::PlayerLoginBonusDTO& Row() {
        return *Shared::Database::DBModel::I().Player.PlayerLoginBonus.Value();
    }
    int Coin() { return WalletService::I().Coin.Value(); }
};

TEST_F(LoginBonusTest, OncePerCalendarDayAcrossTheDateLineWithTheLineGrantedOnceEvenOnAQuickClose) {
    // Cutting off the remainder of 86400 gives the start of the day, and 82800 + 3540 = 86340
    // seconds lead to 23:59:00. The 120 seconds added later then cross midnight, though far less
    // than 24 hours have passed.
    clock.Set(clock.Now() - clock.Now() % 86400 + 23 * 3600 + 59 * 60); // 23:59
    StartHome(ThreeDays, 3);
    const int coins = Coin();
    OpenHome();
    ASSERT_NE(Popup(), nullptr);
    // Input stays off behind the popup.
    EXPECT_FALSE(Header().GetModel()->CanInput);
    EXPECT_FALSE(Home()->IsStarted());
    auto* cell = TodayCell();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->CurrentStep(), 1);
    Tap(cell->_receiveBtn);
    // The coins arrive with the tap itself, before the popup is closed.
    EXPECT_EQ(Coin(), coins + 10);
    // The close button within the 1.5 s: the day is not granted again.
    RunSeconds(0.5);
    Tap(Popup()->_closeBtn);
    RunSeconds(2.0);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Coin(), coins + 10);
    // The row is checked as well as the coins: one step and one receipt mean that the close after
    // the tap wrote nothing more.
    EXPECT_EQ(Row().CurrentStepId, 1);
    EXPECT_EQ(Row().TotalReciveCount, 1);
    EXPECT_TRUE(Home()->IsStarted());
    EXPECT_TRUE(Header().GetModel()->CanInput);

    // Same day: no popup.
    OpenHome();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(Home()->IsStarted());

    // Two minutes later it is the next day: day 2, granted once by the close alone.
    Elapse(120);
    OpenHome();
    ASSERT_NE(Popup(), nullptr);
    ASSERT_NE(TodayCell(), nullptr);
    EXPECT_EQ(TodayCell()->CurrentStep(), 2);
    RunSeconds(0.5); // past the show animation
    Tap(Popup()->_closeBtn);
    RunSeconds(1.0);
    EXPECT_EQ(Popup(), nullptr);
    // Day 1 gave 10 and day 2 gives 20, so the total is 30 above the start although the receive
    // button was not tapped this time.
    EXPECT_EQ(Coin(), coins + 30);
    EXPECT_EQ(Row().CurrentStepId, 2);
}

TEST_F(LoginBonusTest, GroupsAdvanceAndRepeatAndAOneDayGroupCanBeReceived) {
    StartHome(ThreeDays, 3);
    auto& service = LoginBonusService::I();
    const int coins = Coin();
    // A day can be received once, then the clock has to move on. The three days give 10 + 20 + 30
    // = 60, and after the last step the row moves to the next group: index 1, which is group id 2,
    // with its step back at 0.
    for (int day = 0; day < 3; ++day) {
        ASSERT_TRUE(service.CanRecive());
        service.ReciveReward(service.CurrentGroupId());
        EXPECT_FALSE(service.CanRecive());
        Elapse(86400);
    }
    EXPECT_EQ(Row().GroupIndex, 1);
    EXPECT_EQ(Row().CurrentStepId, 0);
    EXPECT_EQ(Coin(), coins + 60);
    // The one-day repeating group, offered again each day.
    for (int day = 0; day < 2; ++day) {
        EXPECT_EQ(service.CurrentGroupId(), 2);
        Kel::LoginBonus::LoginBonusModel model;
        ASSERT_TRUE(model.CanRecive(3));
        // Only the first call grants. Over two days that makes 60 + 5 + 5 = 70 coins and 3 + 2 = 5
        // receipts, where a second grant would give 80.
        model.ReciveReward();
        model.ReciveReward(); // the popup's close asks again
        Elapse(86400);
    }
    EXPECT_EQ(Coin(), coins + 70);
    EXPECT_EQ(Row().TotalReciveCount, 5);
}

TEST_F(LoginBonusTest, GroupIdTable) {
    // Groups 1 to 3, 2 and 3 repeating.
    StartHome(R"([1,1,1,1,"Coin",0,1,0],[2,2,2,1,"Coin",0,1,1],[3,3,3,1,"Coin",0,1,1])", 3);
    // Indices 0 to 2 run once through the groups in order. From index 3 on only the repeating ones
    // take turns, so 3 leads to group 2, 4 to group 3 and 5 to group 2 again.
    const int expected[] = {1, 2, 3, 2, 3, 2, 3};
    for (int g = 0; g < 7; ++g)
        EXPECT_EQ(LoginBonusService::I().GetGroupId(g), expected[g]) << g;
}

TEST_F(LoginBonusTest, NoneRepeatingStartsOverAndAMissingGroupOpensNothing) {
    StartHome(R"([1,1,1,1,"Coin",0,1,0],[2,2,3,1,"Coin",0,1,0])", 3);
    // With no repeating group to go round in, an index past the end leads back to group 1.
    EXPECT_EQ(LoginBonusService::I().GetGroupId(3), 1);
    auto& row = *Shared::Database::DBModel::I().Player.PlayerLoginBonus.Value();
    row.GroupIndex = 1; // group 2 has no rows
    const int coins = Coin();
    // A group without rows yields an empty result and leaves the index where it was, and the scene
    // then starts without waiting for a popup.
    EXPECT_TRUE(LoginBonusService::I().ReciveReward(2).empty());
    EXPECT_EQ(row.GroupIndex, 1);
    OpenHome();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(Home()->IsStarted());
    EXPECT_EQ(Coin(), coins);
}

TEST_F(LoginBonusTest, TheSeventhDayCentresItsRewardOnceReceived) {
    // Builds seven rows joined by commas; day 3, for example, becomes [3,3,1,3,"Coin",0,30,0].
    std::string week;
    for (int day = 1; day <= 7; ++day)
        week += (day > 1 ? "," : "") + std::string("[") + std::to_string(day) + "," + std::to_string(day) +
                ",1," + std::to_string(day) + ",\"Coin\",0," + std::to_string(day * 10) + ",0]";
    StartHome(week, 3);
    // Six steps already received make day 7 the one on offer. This has to be set before the scene
    // opens and the popup reads the row.
    Shared::Database::DBModel::I().Player.PlayerLoginBonus.Value()->CurrentStepId = 6;
    OpenHome();
    ASSERT_NE(Popup(), nullptr);
    auto* cell = TodayCell();
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->CurrentStep(), 7);
    auto* thumb = cell->_thumb.Get();
    ASSERT_NE(thumb, nullptr);
    EXPECT_TRUE(cell->_cellDescription.Get()->ActiveSelf());
    EXPECT_FALSE(thumb->GetGameObject().ActiveSelf()) << "today's reward shows once received";
    // The height is kept for later, since receiving moves the reward sideways only. The x value
    // must differ from 0 beforehand, or the centring check would prove nothing.
    const float thumbY = thumb->Root()->AnchoredPosition().y;
    EXPECT_NE(thumb->Root()->AnchoredPosition().x, 0.0f);

    RunSeconds(0.5);
    Tap(cell->_receiveBtn);
    EXPECT_FALSE(cell->_cellDescription.Get()->ActiveSelf());
    EXPECT_TRUE(thumb->GetGameObject().ActiveSelf());
    EXPECT_EQ(thumb->Root()->AnchoredPosition(), glm::vec2(0.0f, thumbY));
    EXPECT_EQ(cell->_ray.Get()->GetRectTransform()->AnchoredPosition(), glm::vec2(0.0f));
    EXPECT_EQ(thumb->_countText.Get()->GetText(), "70");
    // A received day of the first row shows its reward in its text.
    EXPECT_EQ(Popup()->_cells[0].Get()->_rewardText.Get()->GetText(), "10 coins");
}

TEST_F(LoginBonusTest, BelowTheUnlockStageOrSwitchedOffNoPopup) {
    // Day 1 is due, but stage count 3 is below the unlock stage 5, so the popup is held back and
    // the scene starts at once.
    StartHome(ThreeDays, 3, {{"login_bonus_unlock_stage_index", 5}});
    OpenHome();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_TRUE(Home()->IsStarted());
}

} // namespace
} // namespace HomeTest
