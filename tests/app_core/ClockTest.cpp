/*
 * Checks the time helpers: the stored text form, the current time with its server offset, day
 * changes at midnight and at 04:00, date terms and display texts. Most tests install a
 * VirtualClock at a written time and compare the results with times written in the same form, so
 * they do not depend on the machine's clock. The last test reads the real clock instead and
 * changes the process's time zone for it.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "app/time/ClockSource.h"
#include "app/time/KelTimeUtil.h"
#include "app/util/KelUtil.h"

namespace {

// Clock seconds of a wall-clock time (the stored form is the easiest way to write one down).
std::int64_t At(const char* stored) {
    // A text that fails to parse marks the test as failed but does not stop it; the caller goes on
    // with 0.
    auto t = KelTimeUtil::ParseDateTime(stored);
    EXPECT_TRUE(t.has_value()) << stored;
    return t ? KelTimeUtil::GetUnixTime(*t) : 0;
}

class ClockTest : public ::testing::Test {
protected:
    // The server offset is set through static calls, so without this reset it would carry over
    // into the next test.
    void TearDown() override { KelTimeUtil::ResetForTests(); }
};

TEST_F(ClockTest, StoredTextRoundTripsAndKnownValues) {
    EXPECT_EQ(KelTimeUtil::GetTimeStr(0), "1970-1-1 0:00:00");
    // One day, 13 hours and 61 seconds after the start of 1970. Month, day and hour are written
    // without padding, minutes and seconds with two digits.
    EXPECT_EQ(KelTimeUtil::GetTimeStr(86400 + 3600 * 13 + 61), "1970-1-2 13:01:01");
    EXPECT_EQ(KelTimeUtil::GetTimeStr(At("2024-2-29 23:59:59")), "2024-2-29 23:59:59");
    EXPECT_EQ(KelTimeUtil::ConvertStringToTime("0"), 0);
    // The values include the last second before the leap day of 2000, the last second of 2099 and
    // a time before 1970, which must survive as a negative number.
    for (std::int64_t t : {std::int64_t{1}, std::int64_t{951782399}, std::int64_t{1704067200},
                           std::int64_t{4102444799}, std::int64_t{-86400}}) {
        EXPECT_EQ(KelTimeUtil::ConvertStringToTime(KelTimeUtil::GetTimeStr(t)), t) << t;
    }
}

TEST_F(ClockTest, MalformedTimeTextsReadAsNoTime) {
    // Stored and downloaded texts that are not exactly "yyyy-M-d H:mm:ss".
    const char* malformed[] = {"",
                               "none",
                               "2024-1-5",
                               "2024-1-5 7:03",
                               "2024-01-05 07:03:09 ",
                               " 2024-1-5 7:03:09",
                               "24-1-5 7:03:09",
                               "2024-13-1 0:00:00",
                               "2023-2-29 0:00:00",
                               "2024-1-5 24:00:00",
                               "2024-1-5 7:3:09",
                               "2024-1-5 7:60:00",
                               "2024/1/5 7:03:09",
                               "2024-1-5T7:03:09",
                               "99999-1-1 0:00:00",
                               "2024-1-5 7:03:09\n"};
    for (const char* text : malformed) {
        EXPECT_FALSE(KelTimeUtil::ParseDateTime(text).has_value()) << '"' << text << '"';
        // The seconds form has no separate error value: bad text gives 0, the same number as the
        // start of 1970. Callers that must tell them apart need ParseDateTime.
        EXPECT_EQ(KelTimeUtil::ConvertStringToTime(text), 0) << '"' << text << '"';
    }
    // Leading zeros are fine where the form allows two digits.
    EXPECT_EQ(At("2024-01-05 07:03:09"), At("2024-1-5 7:03:09"));
}

TEST_F(ClockTest, NowFollowsTheInstalledClockPlusTheServerOffset) {
    VirtualClock clock(At("2024-3-10 12:00:00"));
    EXPECT_EQ(KelTimeUtil::GetNow(), At("2024-3-10 12:00:00"));
    clock.Advance(90);
    EXPECT_EQ(KelTimeUtil::GetTimeStr(KelTimeUtil::GetNow()), "2024-3-10 12:01:30");
    // The second call adds to the offset set by the first: 12:01:30 plus 30 minus 10 seconds gives
    // 12:01:50.
    KelTimeUtil::SetDiffTimeFromServer(30);
    KelTimeUtil::AddDiffTimeFromServer(-10);
    EXPECT_EQ(KelTimeUtil::GetNow(), At("2024-3-10 12:01:50"));

    // Server time in UTC seconds, read as 9 hours ahead of UTC: 2024-3-10 00:00:00 UTC -> 09:00:00.
    KelTimeUtil::InitDiffTimeFromServer(1710028800.75);
    EXPECT_EQ(KelTimeUtil::GetTimeStr(KelTimeUtil::GetNow()), "2024-3-10 9:00:00");
    // A value that is not a number leaves the previous offset in force.
    KelTimeUtil::InitDiffTimeFromServer(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(KelTimeUtil::GetTimeStr(KelTimeUtil::GetNow()), "2024-3-10 9:00:00");
}

TEST_F(ClockTest, DateLineIsLocalMidnight) {
    struct Case {
        const char* Stamp;
        const char* Now;
        bool Over;
        std::int64_t Remain;
    };
    // The line is the first midnight after the stamp, and it counts as passed from that very
    // second. The remainder is not held at zero: a stamp of 3-10 12:00 has its line at 3-11 0:00,
    // which is 30 hours before 3-12 6:00, hence the negative value.
    const Case cases[] = {
        {"2024-3-10 23:59:59", "2024-3-10 23:59:59", false, 1},
        {"2024-3-10 23:59:59", "2024-3-11 0:00:00", true, 0},
        {"2024-3-10 0:00:00", "2024-3-10 23:59:59", false, 1},
        {"2024-3-10 0:00:00", "2024-3-11 0:00:00", true, 0},
        {"2024-3-10 12:00:00", "2024-3-12 6:00:00", true, -30 * 3600},
        {"2024-12-31 18:00:00", "2025-1-1 0:00:01", true, -1},
        {"2024-2-28 23:00:00", "2024-2-29 0:00:00", true, 0},
    };
    for (const auto& c : cases) {
        VirtualClock clock(At(c.Now));
        EXPECT_EQ(KelTimeUtil::IsOverDateLine(At(c.Stamp)), c.Over) << c.Stamp << " at " << c.Now;
        EXPECT_EQ(KelTimeUtil::GetRemainOverDateLineTime(At(c.Stamp)), c.Remain)
            << c.Stamp << " at " << c.Now;
    }
    VirtualClock clock(At("2024-3-10 12:00:00"));
    // A stamp that was never saved therefore counts as already expired.
    EXPECT_TRUE(KelTimeUtil::IsOverDateLine(0)); // a stored "no time"
}

TEST_F(ClockTest, DateLineTurnsExactlyAtMidnight) {
    VirtualClock clock(At("2024-3-10 23:59:59"));
    auto stamp = KelTimeUtil::GetNow();
    EXPECT_FALSE(KelTimeUtil::IsOverDateLine(stamp));
    clock.Advance(1);
    EXPECT_TRUE(KelTimeUtil::IsOverDateLine(stamp));
    // A stamp taken right at the line lasts the whole new day.
    auto midnight = KelTimeUtil::GetNow();
    // 86399 seconds later it is 23:59:59 of the same day; one more second reaches the next
    // midnight.
    clock.Advance(86399);
    EXPECT_FALSE(KelTimeUtil::IsOverDateLine(midnight));
    clock.Advance(1);
    EXPECT_TRUE(KelTimeUtil::IsOverDateLine(midnight));
}

TEST_F(ClockTest, TermTestIsInclusiveOpenWithNoneAndClosedWhenMalformed) {
    auto now = *KelTimeUtil::ParseDateTime("2024-3-10 12:00:00");
    struct Case {
        const char* Start;
        const char* End;
        bool Inside;
    };
    // Both ends belong to the term, so a time equal to either is inside. The word for an open end
    // must match in case: "None" is read as a date, fails to parse and closes the term, as the
    // empty text does.
    const Case cases[] = {
        {"none", "none", true},
        {"2024-3-10 12:00:00", "none", true},
        {"none", "2024-3-10 12:00:00", true},
        {"2024-3-10 12:00:01", "none", false},
        {"none", "2024-3-10 11:59:59", false},
        {"2024-3-1 0:00:00", "2024-3-31 23:59:59", true},
        {"None", "none", false},
        {"", "none", false},
        {"none", "2024-3-40 0:00:00", false},
        {"2024-3-1", "none", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KelTimeUtil::IsDurgingTerm(c.Start, c.End, now), c.Inside) << c.Start << " .. " << c.End;

    // The form without a time argument reads the installed clock. With equal ends the term lasts
    // exactly one second.
    VirtualClock clock(KelTimeUtil::GetUnixTime(now));
    EXPECT_TRUE(KelTimeUtil::IsDurgingTerm("2024-3-10 12:00:00", "2024-3-10 12:00:00"));
    clock.Advance(1);
    EXPECT_FALSE(KelTimeUtil::IsDurgingTerm("2024-3-10 12:00:00", "2024-3-10 12:00:00"));
}

TEST_F(ClockTest, NextFourOClockAndWeekDay) {
    struct Case {
        const char* Now;
        const char* Next;
        int WeekDay; // of the day counted with a 04:00 change
    };
    // At exactly 4:00:00 the day has already changed, so the next change is a full day away.
    const Case cases[] = {
        {"2024-3-10 3:59:59", "2024-3-10 4:00:00", 6}, // Sunday before 04:00 still counts as Saturday
        {"2024-3-10 4:00:00", "2024-3-11 4:00:00", 0},
        {"2024-3-10 0:00:00", "2024-3-10 4:00:00", 6},
        {"2024-12-31 23:00:00", "2025-1-1 4:00:00", 2},
    };
    for (const auto& c : cases) {
        VirtualClock clock(At(c.Now));
        EXPECT_EQ(KelTimeUtil::GetTimeStr(KelUtil::GetNextDate()), c.Next) << c.Now;
        // Sunday is 0. Taking 4 hours from Sunday 3:59:59 lands on Saturday, which gives 6, while
        // 2024-12-31 at 23:00 remains a Tuesday, 2.
        EXPECT_EQ(KelTimeUtil::GetNowWeek(), c.WeekDay) << c.Now;
    }
}

TEST_F(ClockTest, SmallFormsAndComparisons) {
    EXPECT_EQ(KelTimeUtil::GetTimeStrWithoutSeconds(At("2024-3-5 7:08:09")), "03/05 07:08");
    // The minute shown is one more than the full minutes left, so zero seconds reads as one
    // minute. In the next case 59 becomes 60 and carries over, turning 2 hours into 3 hours and 0
    // minutes.
    EXPECT_EQ(KelTimeUtil::GetTimeStrWithJapnanese(0), "0日0時間1分");
    EXPECT_EQ(KelTimeUtil::GetTimeStrWithJapnanese(86400 + 2 * 3600 + 59 * 60), "1日3時間0分");
    // An equal time counts as previous and not as future, so the two tests do not overlap.
    // Unreadable text is neither.
    EXPECT_TRUE(KelTimeUtil::IsPrevDateTime("2024-3-5 7:08:09", At("2024-3-5 7:08:09")));
    EXPECT_FALSE(KelTimeUtil::IsFutureDateTime("2024-3-5 7:08:09", At("2024-3-5 7:08:09")));
    EXPECT_TRUE(KelTimeUtil::IsFutureDateTime("2024-3-5 7:08:09", At("2024-3-5 7:08:08")));
    EXPECT_FALSE(KelTimeUtil::IsPrevDateTime("garbage", 0));
    EXPECT_FALSE(KelTimeUtil::IsFutureDateTime("garbage", 0));
    VirtualClock clock(At("1970-1-3 23:59:59"));
    // Days are counted in full from the start of 1970, so the last second of the third day still
    // gives 2.
    EXPECT_EQ(KelTimeUtil::GetNowDay(), 2);
    // Damaged numbers far outside the calendar are held at its ends instead of overflowing.
    EXPECT_EQ(KelTimeUtil::GetTimeStr(std::numeric_limits<std::int64_t>::max() / 2), "9999-12-31 23:59:59");
}

// The real clock reads the process's local time, TZ included.
TEST_F(ClockTest, SystemClockHonoursTimeZone) {
    const char* old = std::getenv("TZ");
    // The text is copied because the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("TZ", "UTC0", 1);
    EXPECT_EQ(ClockSource::UtcToLocalSeconds(1710028800), 1710028800);
    ::setenv("TZ", "JST-9", 1);
    // In this notation the number is what must be added to local time to reach UTC, so -9 means
    // nine hours ahead.
    EXPECT_EQ(ClockSource::UtcToLocalSeconds(1710028800), 1710028800 + 9 * 3600);
    EXPECT_EQ(KelTimeUtil::GetTimeStr(KelTimeUtil::GetUnixTime(KelTimeUtil::GetLocalDateTime(1710028800))),
              "2024-3-10 9:00:00");
    auto utcNow = static_cast<std::int64_t>(std::time(nullptr));
    // No virtual clock is installed here, so the real one is read. The two readings happen at
    // slightly different moments, which the tolerance of 2 seconds absorbs.
    EXPECT_NEAR(static_cast<double>(KelTimeUtil::GetNow() - utcNow), 9.0 * 3600, 2.0);
    // The zone belongs to the whole process and would affect later tests. A variable that was not
    // set before is removed, not left empty.
    if (saved)
        ::setenv("TZ", saved->c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
