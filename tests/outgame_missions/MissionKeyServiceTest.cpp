// The play counters: today's count, total, run and best over days, successes and failures, each saved.
#include <gtest/gtest.h>

#include "outgame/daily_mission/MissionKeyService.h"
#include "tests/outgame_missions/MissionMaster.h"
#include "tests/outgame_missions/MissionsFixture.h"

using namespace MissionsTest;

namespace {

// Checks the counters behind the missions by adding keys on chosen days and reading all four
// counts after each step. Read gathers the counts of one key into a Counts, which compares and
// prints as a whole. The steps build on one another, so changing one shifts the expected values of
// those after it. Commits are counted per call, and Reopen repeats the reading from the saved
// rows.
class MissionKeyServiceTest : public MissionsFixture {
protected:
    MissionKeyServiceTest() : MissionsFixture(MissionMaster) {}
};

struct Counts {
    int Daily, Total, Continue, Max;
    bool operator==(const Counts&) const = default;
};
// Lets a failed comparison print the four counts by name instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const Counts& c) {
    return os << "daily " << c.Daily << " total " << c.Total << " continue " << c.Continue << " max "
              << c.Max;
}

Counts Read(const std::string& key) {
    auto& s = MissionKeyService::I();
    // The order must match the fields of Counts, since the braces fill them by position.
    return {s.GetCount(key, MissionCountType::Daily), s.GetCount(key, MissionCountType::Total),
            s.GetCount(key, MissionCountType::Continue), s.GetCount(key, MissionCountType::Max)};
}

TEST_F(MissionKeyServiceTest, CountsOverDaysSuccessesAndFailures) {
    struct Step {
        const char* What;
        // Inside the step this is a number of days and hides the constant of the same name.
        std::int64_t Day;
        bool Success, Continue;
        int Value;
        Counts After;
    };
    // Max is the largest single value added, not the run or the day's count: after two clears of 1
    // the run is 2 but Max stays 1, and only the value 2 raises it.
    const Step steps[] = {
        {"first clear", 0, true, true, 1, {1, 1, 1, 1}},
        {"second clear the same day", 0, true, true, 1, {2, 2, 2, 1}},
        {"a clear the next day", 1, true, true, 1, {1, 3, 3, 1}},
        {"a failure ends only the run", 1, false, false, 0, {1, 3, 0, 1}},
        {"a continued success after it starts the run anew", 1, true, true, 2, {3, 5, 2, 2}},
        {"a success that does not continue restarts the run", 1, true, false, 1, {4, 6, 1, 2}},
    };
    for (const auto& s : steps) {
        // The second Day is the fixture's constant, the seconds of one day.
        clock.Set(Noon + s.Day * Day);
        MissionKeyService::I().AddKey("stage_clear", s.Success, s.Continue, s.Value);
        EXPECT_EQ(Read("stage_clear"), s.After) << s.What;
        // A failure is saved too, with one commit like a success.
        EXPECT_EQ(TakeCommits(), 1) << s.What;
    }
    // A day without a clear reads 0 today; the rest stands.
    clock.Set(Noon + 2 * Day);
    // Nothing was added on this day: the read alone compares the dates and gives 0 for today.
    EXPECT_EQ(Read("stage_clear"), (Counts{0, 6, 1, 2}));
    EXPECT_EQ(Read("play"), (Counts{0, 0, 0, 0}));
    EXPECT_EQ(MissionKeyService::I().GetCount("stage_clear", MissionCountType::None), 0);

    Reopen();
    EXPECT_EQ(Read("stage_clear"), (Counts{0, 6, 1, 2}));
    // Six steps over two days share a single row for the key.
    ASSERT_EQ(Shared::Database::DBModel::I().Player.PlayerMissionKey.Values().size(), 1u);
}

TEST_F(MissionKeyServiceTest, ABatchIsOneSaveAndKeysMatchExactly) {
    // The repeated key adds up within the batch, 2 + 1 = 3 for day, total and run, while Max keeps
    // the larger single value, 2.
    const std::vector<MissionKeyData> keys{
        {"booster_use_2", true, true, 2}, {"stage_clear", true, true, 1}, {"booster_use_2", true, true, 1}};
    MissionKeyService::I().AddKey(keys);
    EXPECT_EQ(TakeCommits(), 1);
    EXPECT_EQ(Read("booster_use_2"), (Counts{3, 3, 3, 2}));
    EXPECT_EQ(Read("stage_clear"), (Counts{1, 1, 1, 1}));
    // Case and a trailing space both count as differences; a key without a row gives a null
    // pointer.
    EXPECT_EQ(MissionKeyService::I().GetKey("Stage_Clear"), nullptr);
    EXPECT_EQ(MissionKeyService::I().GetKey("stage_clear "), nullptr);

    Reopen();
    EXPECT_EQ(Read("booster_use_2"), (Counts{3, 3, 3, 2}));
    EXPECT_EQ(Read("stage_clear"), (Counts{1, 1, 1, 1}));
}

} // namespace
