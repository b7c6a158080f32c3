// The stage's mission keys: nothing while locked, the start, and the booster records before the clear or
// failure, in one update that the counters save once.
#include <gtest/gtest.h>

#include "ingame/mission_key/MissioKeyManager.h"
#include "outgame/daily_mission/DailyMissionKeyTarget.h"
#include "outgame/daily_mission/MissionKeyService.h"
#include "tests/outgame_missions/MissionMaster.h"
#include "tests/outgame_missions/MissionsFixture.h"

using namespace MissionsTest;
using Shared::Database::DBModel;

namespace {

// Follows a stage's mission keys from MissioKeyManager through a target into the counters.
// Recording wraps the real daily mission target, notes each batch as a line of text in Sent and
// passes it on. A test can so compare what was sent, in which order, with what the counters hold
// and how many commits it took. The manager gathers booster uses and sends them only with the
// clear or the failure, so the calls must come in the order of a real stage.
class MissioKeyManagerTest : public MissionsFixture {
protected:
    MissioKeyManagerTest() : MissionsFixture(MissionMaster) {}

    // The real target, with every batch it is handed recorded as text.
    MissionKeyTarget Recording() {
        auto real = DailyMissionKeyTarget();
        return {real.IsUnlock, [this, real](const std::vector<MissionKeyData>& keys) {
                    std::string line;
                    // One key reads as name, + or - for success, c if it continues a run, then the
                    // value: booster_use_3+c3 is a successful, continued use of 3.
                    for (const auto& k : keys)
                        line += (line.empty() ? "" : " ") + k.Key + (k.IsSuccess ? "+" : "-") +
                                (k.IsContinue ? "c" : "") + std::to_string(k.Value);
                    Sent.push_back(line);
                    // Passing the batch on keeps the counters and their commits real.
                    real.AddKey(keys);
                }};
    }
    std::vector<std::string> Sent;
};

int Count(const std::string& key, MissionCountType type) {
    return MissionKeyService::I().GetCount(key, type);
}

TEST_F(MissioKeyManagerTest, LockedNothingIsSent) {
    MissioKeyManager manager(Recording());
    manager.SetPlayStart();
    // The first argument is the booster, the second the number of uses.
    manager.SetBoosterUse(2, 1);
    manager.SetClear();
    manager.SetFail();
    EXPECT_TRUE(Sent.empty());
    EXPECT_TRUE(DBModel::I().Player.PlayerMissionKey.Values().empty());
    EXPECT_EQ(TakeCommits(), 0);
    // The uses are still counted, ready for a clear once unlocked.
    ASSERT_EQ(manager.GetBoosterUseKeyDatas().size(), 1u);
}

TEST_F(MissioKeyManagerTest, TheClearSendsTheBoostersThenTheClearInOneSave) {
    Unlock();
    MissioKeyManager manager(Recording());
    manager.SetPlayStart();
    // The start is sent at once, with a commit of its own, and does not wait for the end of the
    // stage.
    EXPECT_EQ(TakeCommits(), 1);
    manager.SetBoosterUse(3, 1);
    manager.SetBoosterUse(2, 1);
    // The second use of booster 3 joins the first, 1 + 2 = 3, and nothing is sent yet.
    manager.SetBoosterUse(3, 2);
    EXPECT_EQ(TakeCommits(), 0);
    manager.SetClear();
    EXPECT_EQ(TakeCommits(), 1);
    // Booster 2 comes before 3 although 3 was used first: the batch is in order of booster, with
    // the clear last.
    EXPECT_EQ(Sent,
              (std::vector<std::string>{"play+c1", "booster_use_2+c1 booster_use_3+c3 stage_clear+c1"}));
    EXPECT_EQ(Count("booster_use_3", MissionCountType::Total), 3);
    EXPECT_EQ(Count("stage_clear", MissionCountType::Continue), 1);

    Reopen();
    EXPECT_EQ(Count("booster_use_2", MissionCountType::Daily), 1);
    EXPECT_EQ(Count("stage_clear", MissionCountType::Total), 1);
    EXPECT_EQ(Count("play", MissionCountType::Total), 1);
}

TEST_F(MissioKeyManagerTest, TheFailureEndsWithAFailedClearThatBreaksTheRun) {
    Unlock();
    // Starts a run of 1, so the failure has something to break.
    MissionKeyService::I().AddKey("stage_clear", true, true, 1);
    TakeCommits();
    MissioKeyManager manager(Recording());
    manager.SetBoosterUse(1, 1);
    manager.SetFail();
    EXPECT_EQ(TakeCommits(), 1);
    EXPECT_EQ(Sent, (std::vector<std::string>{"booster_use_1+c1 stage_clear-0"}));
    // The failed key carries 0: the run ends, while the total keeps its 1. The booster use still
    // counts as a success.
    EXPECT_EQ(Count("stage_clear", MissionCountType::Continue), 0);
    EXPECT_EQ(Count("stage_clear", MissionCountType::Total), 1);
    EXPECT_EQ(Count("booster_use_1", MissionCountType::Total), 1);

    // A new manager carries no uses over, so its failure is the only key. Both managers write to
    // the same Sent, hence the look at the last entry.
    MissioKeyManager plain(Recording());
    plain.SetFail();
    EXPECT_EQ(Sent.back(), "stage_clear-0");
}

} // namespace
