// Today's missions: the unlock, the group of the day and its cycling, progress read from the counters, and
// the lock that keeps every operation a no-op.
#include <gtest/gtest.h>

#include "outgame/daily_mission/MissionKeyService.h"
#include "tests/outgame_missions/MissionMaster.h"
#include "tests/outgame_missions/MissionsFixture.h"

using namespace MissionsTest;
using Shared::Database::DBModel;

namespace {

// Runs the daily mission service over the MissionMaster tables, with the fixture's virtual clock
// for the date line and its commit counter for the saves. Counts go in through
// MissionKeyService::AddKey, UpdateProgressAll or the by-key updates carry them into the mission
// rows, and CreateCurrentMissionData reads them back. The service starts locked, so a test that
// needs missions calls Unlock first. AddKey commits by itself, so a test empties the counter with
// TakeCommits before it counts the service's own saves. Reopen then shows what reached the file.
class DailyMissionServiceTest : public MissionsFixture {
protected:
    DailyMissionServiceTest() : MissionsFixture(MissionMaster) {}
    static DailyMissionService& S() { return DailyMissionService::I(); }
    // The order of the list is kept, so a comparison with the result also checks the order in
    // which the missions come.
    static std::vector<int> Ids(const std::vector<MissionData>& datas) {
        std::vector<int> ids;
        for (const auto& d : datas)
            ids.push_back(d.MissionId);
        return ids;
    }
    // The reference points into the list passed in. With a temporary list it may be used only
    // inside the same expression, as the checks below do. An unknown id throws, which fails the
    // test instead of reading a wrong row.
    static const MissionData& Mission(const std::vector<MissionData>& datas, int id) {
        for (const auto& d : datas)
            if (d.MissionId == id)
                return d;
        throw std::runtime_error("no mission " + std::to_string(id));
    }
};

TEST_F(DailyMissionServiceTest, LockedEveryOperationIsANoOp) {
    // Three plays would meet the goal of mission 11, so an update that slipped past the lock would
    // have something to write.
    MissionKeyService::I().AddKey("play", true, true, 3);
    TakeCommits();
    clock.Set(Noon + 3 * Day);
    EXPECT_FALSE(S().IsUnlock());
    S().UpdateGroup();
    S().UpdateProgressAll();
    S().UpdateProgressByKey("play");
    S().SetTodayRewardReceived();
    // 11 is a real mission of group 1, so it is the lock that refuses the flag and not an unknown
    // id.
    const int ids[] = {11};
    S().SetRewardReceived(ids);
    EXPECT_TRUE(S().GetCachedMissionData().empty());
    EXPECT_TRUE(S().CreateCurrentMissionData().empty());
    EXPECT_EQ(Info().GroupIndex, 0) << "a date line must not unlock the missions";
    EXPECT_FALSE(S().IsReceiveTodayReward());
    EXPECT_TRUE(DBModel::I().Player.PlayerDailyMission.Values().empty());
    EXPECT_EQ(TakeCommits(), 0);

    // Below the unlock stage (5.7 read as 5) the unlock refuses; at it, it unlocks and is saved.
    EXPECT_FALSE(S().TryUnlock(4));
    EXPECT_TRUE(S().TryUnlock(5));
    EXPECT_EQ(TakeCommits(), 1);
    // Once unlocked, the stage no longer matters: even 0 answers true, and nothing is written
    // again.
    EXPECT_TRUE(S().TryUnlock(0));
    EXPECT_EQ(TakeCommits(), 0);
    Reopen();
    EXPECT_TRUE(S().IsUnlock());
    // The unlock moves the group index from 0 to 1, and both survive the new run.
    EXPECT_EQ(Info().GroupIndex, 1);
}

TEST_F(DailyMissionServiceTest, SwitchedOffStaysLockedAfterTheUnlock) {
    Unlock();
    std::string error;
    // Only the master tables change here; the player's saved unlock stays. The missions need both
    // the switch and the unlock.
    ASSERT_TRUE(
        DBModel::I().Game.CacheFromJson(nlohmann::json::parse(R"({"parameter": [["id","keyword","number"],
        [], [1,"daily_mission_enable",0], [2,"daily_mission_unlock_stage",5]]})"),
                                        error))
        << error;
    S().Init();
    EXPECT_FALSE(S().IsUnlock());
    EXPECT_TRUE(S().GetCachedMissionData().empty());
}

TEST_F(DailyMissionServiceTest, ProgressIsCappedAtTheGoalAndClearsStick) {
    Unlock();
    // Five clears against a goal of 3 show the cap, one play against 3 stays unfinished, and the
    // hammer has no counter at all and reads 0.
    MissionKeyService::I().AddKey("stage_clear", true, true, 5);
    MissionKeyService::I().AddKey("play", true, true, 1);
    TakeCommits();
    S().UpdateProgressAll();
    EXPECT_EQ(TakeCommits(), 1);
    auto today = S().CreateCurrentMissionData();
    ASSERT_EQ(Ids(today), (std::vector<int>{11, 12, 13}));
    EXPECT_EQ(Mission(today, 12).ProgressCount, 3);
    EXPECT_TRUE(Mission(today, 12).IsClear);
    EXPECT_EQ(Mission(today, 11).ProgressCount, 1);
    EXPECT_FALSE(Mission(today, 11).IsClear);
    EXPECT_EQ(Mission(today, 13).ProgressCount, 0);
    EXPECT_EQ(Mission(today, 12).Title, "Clear 3 stages");

    // Only the missions of the keys given are read; an unrelated key saves nothing.
    MissionKeyService::I().AddKey("play", true, true, 2);
    // Drops the commit of AddKey, so the zero below speaks only for the mission rows.
    TakeCommits();
    S().UpdateProgressByKey("ad");
    EXPECT_EQ(TakeCommits(), 0);
    const std::string keys[] = {"play", "stage_clear"};
    // Play now stands at 1 + 2 = 3 and meets its goal, while stage_clear is already at its cap;
    // both keys go into one commit.
    S().UpdateProgressByKeys(keys);
    EXPECT_EQ(TakeCommits(), 1);
    EXPECT_TRUE(Mission(S().CreateCurrentMissionData(), 11).IsClear);

    Reopen();
    today = S().CreateCurrentMissionData();
    EXPECT_EQ(Mission(today, 11).ProgressCount, 3);
    EXPECT_EQ(Mission(today, 12).ProgressCount, 3);
}

TEST_F(DailyMissionServiceTest, ThreeDaysAwayAdvanceTheGroupByOne) {
    Unlock();
    EXPECT_EQ(S().GetGroupId(), 1);
    // The group moves by one step when the service is next asked, however many date lines have
    // passed, so three days lead from 1 to 2 and not to 4.
    clock.Set(Noon + 3 * Day);
    EXPECT_EQ(S().GetGroupId(), 2);
    // Asking for the group saves the step; the second call on the same day finds nothing to
    // advance.
    EXPECT_EQ(TakeCommits(), 1);
    EXPECT_EQ(S().GetGroupId(), 2);
    EXPECT_EQ(Ids(S().CreateCurrentMissionData()), (std::vector<int>{21}));
    Reopen();
    EXPECT_EQ(Info().GroupIndex, 2);
    EXPECT_EQ(TakeCommits(), 0);
}

TEST_F(DailyMissionServiceTest, GroupsAreCycledInTableOrderPastTheLast) {
    Unlock();
    // The index keeps growing from 1 while the group wraps: with three groups, index 5 gives (5 -
    // 1) mod 3 = 1, the second group.
    const std::pair<int, int> cases[] = {{1, 1}, {3, 3}, {4, 1}, {5, 2}, {6, 3}, {7, 1}};
    for (auto [index, group] : cases) {
        // The index is written straight into the row and the clock stands still, so GetGroupId
        // maps it without advancing it.
        Info().GroupIndex = index;
        EXPECT_EQ(S().GetGroupId(), group) << "group index " << index;
    }
}

TEST_F(DailyMissionServiceTest, ANewDayResetsTheProgressAndTheCache) {
    Unlock();
    MissionKeyService::I().AddKey("play", true, true, 3);
    S().UpdateProgressAll();
    S().SetTodayRewardReceived();
    auto cached = S().GetCachedMissionData();
    EXPECT_TRUE(Mission(cached, 11).IsClear);
    EXPECT_TRUE(S().IsReceiveTodayReward());

    // The cache holds within the day, even when the rows move on.
    MissionKeyService::I().AddKey("stage_clear", true, true, 1);
    S().UpdateProgressAll();
    EXPECT_EQ(Mission(S().GetCachedMissionData(), 12).ProgressCount, 0);

    // The cached read notices the new day by itself: no other call comes between the clock and the
    // check.
    clock.Set(Noon + Day);
    EXPECT_EQ(Ids(S().GetCachedMissionData()), (std::vector<int>{21}));
    EXPECT_FALSE(S().IsReceiveTodayReward());
    // Three days on the cycle is back at group 1: yesterday's clear and the old daily count are gone,
    // while the total counts on.
    clock.Set(Noon + 3 * Day);
    // This call uses up the step for day 3 (index 2 to 3). Without it day 4 would reach only index
    // 3 and show group 3 instead of wrapping to group 1 at index 4.
    S().GetGroupId();
    clock.Set(Noon + 4 * Day);
    S().UpdateProgressAll();
    auto today = S().CreateCurrentMissionData();
    ASSERT_EQ(Ids(today), (std::vector<int>{11, 12, 13}));
    // The three plays belong to day 0, and mission 11 counts by day, so it starts from 0 again.
    EXPECT_EQ(Mission(today, 11).ProgressCount, 0);
    EXPECT_FALSE(Mission(today, 11).IsClear);
    EXPECT_EQ(Mission(today, 12).ProgressCount, 1);
}

TEST_F(DailyMissionServiceTest, RewardFlagsAreSetOnceAndSaved) {
    Unlock();
    S().UpdateProgressAll();
    TakeCommits();
    // The unknown 99 is passed over without stopping the flag of 12 from being saved. No counter
    // was added, so the flag does not depend on the goal being met.
    const int ids[] = {12, 99};
    S().SetRewardReceived(ids);
    EXPECT_EQ(TakeCommits(), 1);
    EXPECT_TRUE(Mission(S().CreateCurrentMissionData(), 12).IsReceiveReward);
    EXPECT_FALSE(Mission(S().CreateCurrentMissionData(), 11).IsReceiveReward);
    // With no known id in the list there is nothing to change, and so no commit.
    const int none[] = {99};
    S().SetRewardReceived(none);
    EXPECT_EQ(TakeCommits(), 0);
    // The reward for the whole day is a flag apart from those of the missions, with a save of its
    // own.
    S().SetTodayRewardReceived();
    EXPECT_EQ(TakeCommits(), 1);
    Reopen();
    EXPECT_TRUE(S().IsReceiveTodayReward());
}

} // namespace
