/*
 * Checks the rules that decide whether content is unlocked: a minimum app version and a date
 * range. A target text is first tested for a version pattern, and only one that has it is parsed
 * and compared part by part with the app's version. IsUnlock joins this rule with the current
 * time, which the last test pins with a VirtualClock.
 */
#include <gtest/gtest.h>

#include "app/resource/KelAppVersion.h"
#include "app/time/ClockSource.h"
#include "app/time/KelTimeUtil.h"
#include "app/time/KelUnlockUtil.h"
#include "app/util/KelUtil.h"
#include "tests/support/Harness.h"

namespace {

TEST(UnlockTest, MinimumVersionRule) {
    struct Case {
        const char* Target;
        const char* App;
        bool Unlocked;
    };
    // A target without a version pattern sets no limit and unlocks. With the pattern, both texts
    // must parse, or the content stays locked: 99999999999 is too large for an int, and an app
    // version of "dev" has no numbers to compare.
    const Case cases[] = {
        {"1.2.0", "1.10.0", true}, // numbers, not texts
        {"1.2", "1.2.0", true},
        {"2.0.0", "1.9.9", false},
        {"1.9.9", "2.0.0", true},
        {"1.2.3", "1.2.3", true},
        {"1.2.4", "1.2.3", false},
        {"1.3.0", "1.2.9", false},
        {"1.2.3.9", "1.2.3", true}, // a fourth part is ignored
        {"5", "0.0.1", true},       // no version pattern at all
        {"12", "0.0.1", true},
        {"1.", "0.0.1", true},
        {"null", "0.0.1", true},
        {"", "0.0.1", true},
        {"1.2", "1.1", false},
        // Malformed: a target that looks like a version but is not one locks instead of throwing.
        {"1.2a.3", "9.9.9", false},
        {"1..3", "9.9.9", false},
        {"1.2.", "9.9.9", false},
        {"v1.2", "9.9.9", false},
        {"1.2.99999999999", "9.9.9", false},
        {"1.2.3", "", false},
        {"1.2.3", "dev", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KelUnlockUtil::IsUnlockTargetAppVer(c.Target, c.App), c.Unlocked)
            << "target " << c.Target << ", app " << c.App;
        // KelUtil offers the same rule, and the two must not drift apart.
        EXPECT_EQ(KelUtil::IsUnlockTargetAppVer(c.Target, c.App), c.Unlocked);
    }
}

TEST(UnlockTest, VersionPatternIsADigitAnyRunAndADigitOnOneLine) {
    struct Case {
        const char* Text;
        bool Match;
    };
    // At least one character must stand between two digits, so "12" fails and "123" passes. That
    // character may not be a line break: "1\n2" fails, but "1\n2.3" passes through its second
    // line.
    const Case cases[] = {{"1.2", true},   {"123", true},  {"12", false},   {"5", false},     {"1.", false},
                          {"a1b2c", true}, {"a1b", false}, {"1\n2", false}, {"1\n2.3", true}, {"", false}};
    for (const auto& c : cases)
        EXPECT_EQ(KelUnlockUtil::HasVersionPattern(c.Text), c.Match) << c.Text;
}

TEST(UnlockTest, ParseVerKeepsTheCallersValuesForMissingParts) {
    // Seven appears in none of the parsed texts, so an output that is still 7 was not written.
    int major = 7, minor = 7, patch = 7;
    EXPECT_TRUE(KelUnlockUtil::ParseVer("3", major, minor, patch));
    EXPECT_EQ(major, 3);
    EXPECT_EQ(minor, 7);
    EXPECT_EQ(patch, 7);
    EXPECT_FALSE(KelUnlockUtil::ParseVer("4.x.1", major, minor, patch));
    // Parts are written as they are read, so a failed parse can leave some outputs changed: 4 is
    // stored before "x" stops it.
    EXPECT_EQ(major, 4);
    EXPECT_EQ(minor, 7);
}

TEST(UnlockTest, IsUnlockGatesByTermAndTheAndroidMinimum) {
    TestSupport::Harness harness;
    harness.Runtime().App().Version = "1.4.0";
    EXPECT_EQ(KelAppVersion::GetAppVersion(), "1.4.0");
    // Fixes the current time at exactly 12:00:00, which the boundary checks below rely on.
    VirtualClock clock(KelTimeUtil::ConvertStringToTime("2024-3-10 12:00:00"));

    EXPECT_TRUE(KelUnlockUtil::IsUnlock("none", "none", "", "1.4.0"));
    // The iOS minimum is carried but never read.
    EXPECT_FALSE(KelUnlockUtil::IsUnlock("none", "none", "0.0.1", "1.5.0"));
    EXPECT_TRUE(KelUnlockUtil::IsUnlock("none", "none", "9.9.9", "null"));
    // Starts one second after the fixed time, so it is still locked.
    EXPECT_FALSE(KelUnlockUtil::IsUnlock("2024-3-10 12:00:01", "none", "", ""));
    // A start date that cannot be read locks the content, unlike "none", which sets no limit.
    EXPECT_FALSE(KelUnlockUtil::IsUnlock("broken", "none", "", ""));
    harness.Runtime().App().Version = "1.5.0";
    // The end equals the current time, so the last second still counts as inside the range.
    EXPECT_TRUE(KelUnlockUtil::IsUnlock("2024-3-1 0:00:00", "2024-3-10 12:00:00", "", "1.5.0"));
    KelTimeUtil::ResetForTests();
}

} // namespace
