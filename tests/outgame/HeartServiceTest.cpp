// Hearts on a virtual clock: the derived count, refills, removal, the unlimited period, the free refill and
// the refill analytics.
#include <cstdio>

#include <gtest/gtest.h>

#include "app/time/ClockSource.h"
#include "app/time/KelTimeUtil.h"
#include "data/service/PlayerService.h"
#include "outgame/heart/HeartService.h"
#include "tests/outgame/EconomyFixture.h"

using Shared::Database::DBModel;

namespace {

constexpr std::int64_t T0 = 1'780'000'000; // a local wall-clock moment in 2026
// The usual refill interval in seconds. A row of five hearts therefore takes 9000 seconds to fill
// from empty.
constexpr std::int64_t I = 1800;

// Builds the parameter table for one fixture. The %g format keeps fractions such as 0.4 but writes
// six significant digits, so a longer number would reach the table rounded.
std::string Params(double interval, double limitHour = 48) {
    char buf[512];
    std::snprintf(buf, sizeof buf, R"({"parameter": [["id","keyword","number"], [],
        [1,"heart_max",5], [2,"heart_recovery_interval",%g], [3,"heart_recovery_first_free",1],
        [4,"heart_recovery_first_free_limit_hour",%g], [5,"heart_max_display_count",99]]})",
                  interval, limitHour);
    return buf;
}

class HeartTest : public OutGameTest::EconomyFixture {
protected:
    explicit HeartTest(double interval = I, double limitHour = 48)
        : EconomyFixture(Params(interval, limitHour)) {
        // Clock is a member and so is constructed before this body runs: the first boot is
        // recorded at T0, and the limit of the free refill is measured from there. The base
        // constructor opened the database even earlier.
        PlayerService::I().SaveFirstBootTime();
        HeartService::I().Init();
    }
    // Gives the live row, not a copy. A change made through it reaches the file when the table is
    // saved, as SetFullAt does.
    static Shared::Database::Player::PlayerHeartDTO& Row() {
        return *DBModel::I().Player.PlayerHeart.Value();
    }
    // The full moment set as a refill in progress would have left it.
    void SetFullAt(std::int64_t t) {
        Row().RecoveryDate = KelTimeUtil::GetTimeStr(t);
        DBModel::I().Player.PlayerHeart.SaveAll();
    }
    void RestartGame() {
        Reopen();
        HeartService::I().Init();
    }
    // Reads the status last published by the service, while NormalAt has the count worked out
    // again for a given moment.
    static int Hearts() { return HeartService::I().Status.Value().HeartCount(); }
    static int NormalAt(std::int64_t t) { return HeartService::I().UpdateHeartStatus(t).NormalCount; }

    VirtualClock Clock{T0};
};

TEST_F(HeartTest, TheNormalCountFollowsTheClockAcrossEachInterval) {
    const std::int64_t full = T0 + 2700;
    SetFullAt(full);
    struct Case {
        std::int64_t At;
        int Count;
    };
    for (auto c : std::vector<Case>{{T0, 3},
                                    {full - I, 4},
                                    {full - I - 1, 3},
                                    {full - 1, 4},
                                    {full, 5},
                                    {full + 100000, 5},
                                    {full - 5 * I, 0},
                                    {full - 4 * I, 1},
                                    {full - 4 * I - 1, 0},
                                    {full - 100 * I, 0}})
        EXPECT_EQ(NormalAt(c.At), c.Count) << "at full" << (c.At - full);
    auto status = HeartService::I().UpdateHeartStatus(T0);
    EXPECT_EQ(status.AllHeartRecoveryTime, full);
    EXPECT_EQ(status.RecoveryInterval, I);
    EXPECT_EQ(status.MaxHeartCount, 5);
    EXPECT_FALSE(HeartService::I().IsMax());
}

TEST_F(HeartTest, AddHeartBringsTheFullMomentForwardAndIsSaved) {
    SetFullAt(T0 + 2700);
    // One heart is worth one interval: 2700 - 1800 leaves the full moment at T0 + 900, which is
    // one started interval and so 4 hearts.
    EXPECT_EQ(HeartService::I().AddHeart(1), 4);
    EXPECT_EQ(HeartService::I().Debug_GetRecoveryDate(), KelTimeUtil::GetTimeStr(T0 + 900));
    RestartGame();
    EXPECT_EQ(Hearts(), 4);
    // Ten hearts would move the full moment far into the past. It stops at the present, and the
    // count at 5.
    EXPECT_EQ(HeartService::I().AddHeart(10), 5);
    EXPECT_EQ(HeartService::I().Debug_GetRecoveryDate(), KelTimeUtil::GetTimeStr(T0));
    EXPECT_TRUE(HeartService::I().IsMax());
    EXPECT_EQ(HeartService::I().AddHeart(-3), 5); // refused: not even counted
    EXPECT_EQ(Row().RecoveryLogSentCount, 2);
}

TEST_F(HeartTest, HeartsRefillWhileTheGameIsClosedAndSurviveAClockMovedBack) {
    // From a full row the removal sets the full moment two intervals ahead of now. One interval
    // later a single heart is missing, even though the game was closed.
    ASSERT_TRUE(HeartService::I().RemoveHeart(2));
    EXPECT_EQ(Hearts(), 3);
    EXPECT_EQ(HeartService::I().Status.Value().AllHeartRecoveryTime, T0 + 2 * I);
    Clock.Advance(I);
    RestartGame();
    EXPECT_EQ(Hearts(), 4);

    // Set back by a day: no count below zero, and the refill resumes once the clock is right again.
    Clock.Advance(-86400);
    // One interval was left before the change. A day back makes it 88200 seconds, or 49 intervals,
    // far more than the row holds, so the count is 0 and the removal is refused. That refusal must
    // leave the stored moment alone, or the count would not return to 4.
    EXPECT_EQ(NormalAt(KelTimeUtil::GetNow()), 0);
    EXPECT_FALSE(HeartService::I().RemoveHeart(1));
    Clock.Advance(86400);
    EXPECT_EQ(NormalAt(KelTimeUtil::GetNow()), 4);
    Clock.Advance(I);
    RestartGame();
    EXPECT_EQ(Hearts(), 5);
    EXPECT_TRUE(HeartService::I().IsMax());
}

TEST_F(HeartTest, ExtraHeartsSitAboveTheNormalOnesAndGoFirst) {
    Row().ExtraHeartCount = 2;
    DBModel::I().Player.PlayerHeart.SaveAll();
    RestartGame();
    EXPECT_EQ(Hearts(), 7);
    EXPECT_EQ(HeartService::I().Status.Value().ExtraCount, 2);
    // A removal is all or nothing: 8 is more than the 7 held, so none are taken, and a removal of
    // 0 is refused as well.
    EXPECT_FALSE(HeartService::I().RemoveHeart(8));
    EXPECT_FALSE(HeartService::I().RemoveHeart(0));
    EXPECT_EQ(Hearts(), 7);
    // Two of the three come from the extras and one from the normal row, which leaves 0 and 4.
    ASSERT_TRUE(HeartService::I().RemoveHeart(3));
    RestartGame();
    EXPECT_EQ(HeartService::I().Status.Value().ExtraCount, 0);
    EXPECT_EQ(HeartService::I().Status.Value().NormalCount, 4);
    // A removal never pushes the full moment past a whole row of intervals.
    ASSERT_TRUE(HeartService::I().RemoveHeart(4));
    EXPECT_EQ(HeartService::I().Status.Value().AllHeartRecoveryTime, T0 + 5 * I);
}

TEST_F(HeartTest, TheUnlimitedPeriodIsExtendedFromItsEnd) {
    HeartService::I().RemoveHeart(3);
    HeartService::I().AddInfiniteHeart(3600);
    EXPECT_EQ(Hearts(), 5); // all normal hearts full as well
    Clock.Advance(600);
    // The first period ends at T0 + 3600. Adding to that end and not to the present gives T0 +
    // 7200, so the 600 seconds already played are not lost or counted twice.
    HeartService::I().AddInfiniteHeart(3600);
    RestartGame();
    EXPECT_EQ(HeartService::I().Status.Value().InfiniteHeartEndTime, T0 + 7200);
    EXPECT_TRUE(HeartService::I().RemoveHeart(1)); // free while it runs
    EXPECT_EQ(Hearts(), 5);
    // The running period pays for one heart of each removal, so taking 3 costs 2 and leaves 3 of
    // the 5.
    EXPECT_TRUE(HeartService::I().RemoveHeart(3)); // one of them free
    EXPECT_EQ(Hearts(), 3);

    Clock.Set(T0 + 10000); // ended: a new period counts from now
    HeartService::I().AddInfiniteHeart(60);
    EXPECT_EQ(HeartService::I().Status.Value().InfiniteHeartEndTime, T0 + 10060);
    // A negative length must not shorten a period that is running.
    HeartService::I().AddInfiniteHeart(-60);
    EXPECT_EQ(HeartService::I().Status.Value().InfiniteHeartEndTime, T0 + 10060);
    HeartService::I().Debug_EndInfiniteHeart();
    EXPECT_EQ(HeartService::I().Status.Value().InfiniteHeartEndTime, T0 + 10000);
}

TEST_F(HeartTest, RefillAnalyticsGoOutForTheFirstTwentyThenEveryTenthUpToAHundred) {
    auto sent = [](int c) {
        char name[32];
        std::snprintf(name, sizeof name, "Heart_Recovery:%04d", c);
        return std::vector<std::string>{name, "Heart_RecoveryTotal"};
    };
    for (int c = 1; c <= 101; ++c) {
        // The restart falls between the last of the first twenty and the next refill. Had the
        // count begun again, the refill at 21 would send an event numbered 0001 instead of
        // nothing.
        if (c == 21)
            RestartGame(); // the count is stored, not kept in memory
        // Drops what was recorded before this refill, so the comparison below sees the events of
        // one AddHeart call.
        TakeEvents();
        HeartService::I().AddHeart(1); // full already: still a refill for analytics
        // Boundaries that matter: 20 sends, 21 to 29 send nothing, 30 and 100 send, 101 and on nothing.
        const bool expected = c <= 20 || (c <= 100 && c % 10 == 0);
        EXPECT_EQ(TakeEvents(), expected ? sent(c) : std::vector<std::string>{}) << c;
    }
    EXPECT_EQ(Row().RecoveryLogSentCount, 101);
}

TEST_F(HeartTest, TheFreeRefillIsOfferedWithinItsLimitAndOnlyOnce) {
    EXPECT_TRUE(HeartService::I().CanFreeRecovery());
    // The limit is 48 hours from the first boot, or 172800 seconds. The last second before it
    // still counts as inside, the limit itself does not.
    Clock.Set(T0 + 48 * 3600 - 1);
    EXPECT_TRUE(HeartService::I().CanFreeRecovery());
    Clock.Set(T0 + 48 * 3600);
    EXPECT_FALSE(HeartService::I().CanFreeRecovery());

    // Back inside the limit, so the refusal at the end can come from the stored flag and not from
    // the time.
    Clock.Set(T0 + 3600);
    HeartService::I().RemoveHeart(4);
    EXPECT_EQ(HeartService::I().AddHeartByFree(), 5);
    RestartGame();
    EXPECT_TRUE(Row().IsFreeRecovered);
    EXPECT_FALSE(HeartService::I().CanFreeRecovery());
}

class HeartNoLimitTest : public HeartTest {
protected:
    // A limit of 0 hours stands for no limit, not for an offer that has already run out.
    HeartNoLimitTest() : HeartTest(I, 0) {}
};

TEST_F(HeartNoLimitTest, WithoutATimeLimitTheFreeRefillWaitsUntilUsed) {
    Clock.Set(T0 + 365LL * 86400);
    EXPECT_TRUE(HeartService::I().CanFreeRecovery());
    HeartService::I().AddHeartByFree();
    EXPECT_FALSE(HeartService::I().CanFreeRecovery());
}

class HeartIntervalTest : public HeartTest, public ::testing::WithParamInterface<double> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can already be
    // used while the base is being built.
    HeartIntervalTest() : HeartTest(GetParam()) {}
};

TEST_P(HeartIntervalTest, AnIntervalOfZeroOrLessMeansNoRefill) {
    SetFullAt(T0 + 2700); // left by a run with a usable interval
    // The stored full moment is 2700 seconds ahead but must be ignored, and nothing may divide by
    // the zero interval. The hearts read as full.
    auto status = HeartService::I().UpdateHeartStatus(T0);
    EXPECT_EQ(status.NormalCount, 5);
    EXPECT_EQ(status.RecoveryInterval, 0);
    EXPECT_EQ(status.AllHeartRecoveryTime, 0);
    EXPECT_FALSE(HeartService::I().RemoveHeart(1)); // a normal heart could never come back
    EXPECT_EQ(HeartService::I().AddHeart(3), 5);
    HeartService::I().AddInfiniteHeart(60);
    EXPECT_EQ(Hearts(), 5);
}

// 0.4 is above zero but less than a whole second, so it must be reported as an interval of 0 like
// the other two.
INSTANTIATE_TEST_SUITE_P(Intervals, HeartIntervalTest, ::testing::Values(0.0, -1800.0, 0.4));

} // namespace
