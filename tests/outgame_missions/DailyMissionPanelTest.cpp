// The panel after a stage: cells paired before and after, the day's reward granted once, the time text, the
// rows it fills, and a phone-sized frame of it.
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "outgame/daily_mission/MissionKeyService.h"
#include "outgame/daily_mission_panel/DailyMissionCellVM.h"
#include "outgame/daily_mission_panel/DailyMissionModel.h"
#include "outgame/daily_mission_panel/DailyMissionPanelTemplate.h"
#include "outgame/daily_mission_panel/DailyMissionVM.h"
#include "outgame/daily_mission_panel/RewardIconView.h"
#include "outgame/daily_mission_panel/RewardReciveAnimView.h"
#include "outgame/wallet/WalletService.h"
#include "tests/outgame_missions/MissionMaster.h"
#include "tests/outgame_missions/ScreenFixture.h"

using namespace MissionsTest;
using Kel::DailyMission::DailyMissionCellVM;
using Kel::DailyMission::DailyMissionModel;
using Kel::DailyMission::DailyMissionVM;

namespace {

class DailyMissionPanelTest : public ScreenFixture {
protected:
    // The wallet is initialised after the base class has been built with the mission rows, so the
    // tests can read a coin balance from the start.
    DailyMissionPanelTest() : ScreenFixture(MissionMaster) { WalletService::I().Init(); }
    static int Coin() { return WalletService::I().Coin.Value(); }
    // Adds to the key's count and does not replace it: two calls with 1 for "play" give 2.
    static void Count(const std::string& key, int value) {
        MissionKeyService::I().AddKey(key, true, true, value);
    }
};

TEST_F(DailyMissionPanelTest, AllClearGrantsTheRewardOnceAndHidesForTheRestOfTheDay) {
    Unlock();
    DailyMissionModel before;
    before.UpdateProgress(); // the panel's first look of the day: nothing counted yet
    EXPECT_TRUE(before.CanShow);
    EXPECT_FALSE(before.HasUpdate);

    Count("play", 3);
    Count("stage_clear", 3);
    Count("booster_use_2", 1);
    // Read after the counting and before UpdateProgress, so the difference is the reward and
    // nothing else.
    const int coins = Coin();
    // A second model, compared with the progress the first one left behind. UpdateProgress itself
    // grants the 50 coins; the animation flag only tells the panel to show it.
    DailyMissionModel model;
    model.UpdateProgress();
    EXPECT_TRUE(model.CanShow);
    EXPECT_TRUE(model.HasUpdate);
    EXPECT_TRUE(model.IsPlayReciveRewardAnim);
    ASSERT_EQ(model.Rewards.size(), 1u);
    EXPECT_EQ(model.Rewards[0].Type, ItemType::Coin);
    EXPECT_EQ(Coin(), coins + 50);
    EXPECT_TRUE(model.IsReceiveTodayReward());
    ASSERT_EQ(model.Cells.size(), 3u);
    for (const auto& cell : model.Cells) {
        // The cell's own IsClear is the state before the stage and CurrentData the one after it.
        // The panel needs both to animate from open to cleared.
        EXPECT_FALSE(cell->IsClear) << cell->Title;
        EXPECT_TRUE(cell->HasProgressCountUpdate) << cell->Title;
        EXPECT_TRUE(cell->CurrentData->IsClear) << cell->Title;
        EXPECT_EQ(cell->PrevProgressCount(), 0);
    }
    // The clock stands at noon, so half a day is left until the missions change.
    EXPECT_EQ(model.RemainTime, Day / 2);

    // Later the same day, even after a restart: no grant, no panel.
    Count("play", 1);
    // After this restart the received mark has to come from saved data, and the wallet is
    // initialised again before its coins are read.
    Reopen();
    WalletService::I().Init();
    DailyMissionModel again;
    again.UpdateProgress();
    EXPECT_FALSE(again.CanShow);
    EXPECT_FALSE(again.IsPlayReciveRewardAnim);
    EXPECT_EQ(Coin(), coins + 50);

    // The next day the panel is back, with the new group.
    clock.Set(Noon + Day);
    DailyMissionModel tomorrow;
    tomorrow.UpdateProgress();
    EXPECT_TRUE(tomorrow.CanShow);
    // The group of the next day has one mission, so the number of cells follows the day's group
    // and is not fixed at 3.
    ASSERT_EQ(tomorrow.Cells.size(), 1u);
    EXPECT_EQ(tomorrow.Cells[0]->MissionId, 21);
}

TEST_F(DailyMissionPanelTest, LockedThePanelStaysEmptyAndHidden) {
    Count("play", 3);
    DailyMissionModel model;
    model.UpdateProgress();
    EXPECT_FALSE(model.CanShow);
    EXPECT_TRUE(model.Cells.empty());
    EXPECT_FALSE(model.TryUnlock(2));
    // Counting goes on while the missions are locked. The single commit shows that neither
    // UpdateProgress nor the refused TryUnlock wrote anything.
    EXPECT_EQ(TakeCommits(), 1) << "only the count itself was saved";
}

TEST_F(DailyMissionPanelTest, CellsUpdateOnlyWhenTheCountWentUp) {
    Unlock();
    Count("play", 1);
    DailyMissionModel first;
    // This look stores a count of 1 as seen, so the next model reports the step from 1 to 2 and
    // not from 0.
    first.UpdateProgress();
    Count("play", 1);
    DailyMissionModel model;
    model.UpdateProgress();
    ASSERT_EQ(model.Cells.size(), 3u);
    EXPECT_TRUE(model.Cells[0]->HasProgressCountUpdate);
    EXPECT_EQ(model.Cells[0]->PrevProgressCount(), 1);
    EXPECT_EQ(model.Cells[0]->CurrentProgressCount(), 2);
    EXPECT_FALSE(model.Cells[1]->HasProgressCountUpdate) << "stayed at 0";
    // One mission has moved but the day's set is not complete, so there is no reward to animate.
    EXPECT_FALSE(model.IsPlayReciveRewardAnim);

    // Without any earlier data a count of 0 is no update; one above 0 is.
    MissionData zero(*Shared::Database::DBModel::I().Game.DailyMission.Values()[1], nullptr);
    EXPECT_FALSE(Kel::DailyMission::DailyMissionCellModel(std::nullopt, zero).HasProgressCountUpdate);
    zero.ProgressCount = 1;
    EXPECT_TRUE(Kel::DailyMission::DailyMissionCellModel(std::nullopt, zero).HasProgressCountUpdate);
    // With earlier data but no current data the cell gets an empty title instead of reading a
    // missing value.
    EXPECT_EQ(Kel::DailyMission::DailyMissionCellModel(zero, std::nullopt).Title, "");
}

TEST(DailyMissionTimeText, HoursAndMinutesOfTheDay) {
    // 18420 is 5 * 3600 + 7 * 60. Seconds are dropped and not rounded, so 59 still reads as 0
    // minutes and 86399 as 23h 59m. A negative rest is held at zero.
    const std::pair<std::int64_t, const char*> cases[] = {
        {18420, "05h 07m"}, {0, "00h 00m"}, {59, "00h 00m"}, {86399, "23h 59m"}, {-30, "00h 00m"}};
    for (auto [seconds, text] : cases)
        EXPECT_EQ(DailyMissionVM::RemainTimeText(seconds), text) << seconds;
}

TEST_F(DailyMissionPanelTest, OnlyAsManyRowsAsBothHaveAreFilled) {
    // The panel is put together by hand with nothing but its rows set, so Init has to manage
    // without the other references.
    Engine::Transform* canvas = LoadCanvas();
    auto* panel = Engine::UiFactory::CreateRect("Panel", canvas, {100.0f, 100.0f});
    auto* vm = panel->GetGameObject().AddComponent<DailyMissionVM>();
    std::vector<DailyMissionCellVM*> cells;
    for (int i = 0; i < 6; ++i) {
        auto* row = Engine::UiFactory::CreateRect("Row", &panel->GetTransform(), {10.0f, 10.0f});
        cells.push_back(row->GetGameObject().AddComponent<DailyMissionCellVM>());
        vm->_cells.push_back(Engine::RefOf(cells.back()));
    }
    auto model = std::make_shared<DailyMissionModel>();
    const auto& master = Shared::Database::DBModel::I().Game.DailyMission.Values();
    for (int i = 0; i < 4; ++i)
        model->Cells.push_back(std::make_shared<Kel::DailyMission::DailyMissionCellModel>(
            std::nullopt, MissionData(*master[i], nullptr)));
    // Six rows meet four cells: the smaller number is filled, and rows 4 and 5 keep a null model.
    vm->Init(model);
    EXPECT_EQ(vm->_cellCount, 4);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(cells[i]->GetModel() != nullptr, i < 4) << i;
}

TEST_F(DailyMissionPanelTest, TheEntranceCountsUpOpensTheBoxAndShowsTheReward) {
    Unlock();
    Count("play", 2);
    Count("stage_clear", 3);
    DailyMissionModel first;
    // Marks "play" 2 and "stage_clear" 3 as already seen. The counts added below then complete the
    // set, and the first row has a step from 2 to 3 to animate.
    first.UpdateProgress();

    Engine::Transform* canvas = LoadCanvas();
    // The template has to be registered before its path can be instantiated.
    Kel::DailyMission::DailyMissionPanelTemplate::Register(H().Runtime());
    auto* root =
        H().Runtime().GetResources().Instantiate(Kel::DailyMission::DailyMissionPanelTemplate::Path, canvas);
    ASSERT_NE(root, nullptr);
    auto* vm = root->GetComponent<DailyMissionVM>();
    Count("play", 1);
    Count("booster_use_2", 1);
    auto model = std::make_shared<DailyMissionModel>();
    model->UpdateProgress();
    ASSERT_TRUE(model->IsPlayReciveRewardAnim);
    vm->Init(model);
    // Init fills the texts but leaves the panel hidden. The row still shows the old count of 2,
    // which the entrance then raises to 3.
    EXPECT_FALSE(vm->_root.Get()->GetGameObject().ActiveSelf());
    auto* cell = vm->_cells[0].Get();
    EXPECT_EQ(cell->_progressCountText.Get()->GetText(), "2");
    EXPECT_EQ(cell->_clearCountText.Get()->GetText(), "/3");
    EXPECT_EQ(vm->_remainingTimeText.Get()->GetText(), "12h 00m");

    // The entrance comes back as a sequence, and the caller starts it.
    auto seq = vm->PlayShowAnim();
    seq.Play();
    // A moment inside the sequence: the count is up, the check mark is on and the box is open,
    // which is also what the saved frame shows.
    H().RunSeconds(2.6);
    EXPECT_EQ(cell->_progressCountText.Get()->GetText(), "3");
    EXPECT_TRUE(cell->_checkIcon.Get()->ActiveSelf());
    EXPECT_TRUE(vm->_rewardIcon.Get()->_openView.Get()->GetGameObject().ActiveSelf());
    Shot("daily_mission_panel.png");
    // At 6.6 seconds in total the sequence has ended and the reward animation has switched its own
    // object off.
    H().RunSeconds(4.0);
    EXPECT_FALSE(seq.IsActive() && seq.IsPlaying());
    EXPECT_FALSE(vm->_rewardReciveAnim.Get()->GetGameObject().ActiveSelf());

    vm->PlayHideAnim();
    // The root is switched off once the hide animation has had its time, so the check comes after
    // half a second.
    H().RunSeconds(0.5);
    EXPECT_FALSE(vm->_root.Get()->GetGameObject().ActiveSelf());
}

} // namespace
