/*
 * Exercises the debug switches kept in the default preferences, the manual clock kept in the save,
 * and the parser for typed amounts. The switch tests run on a data fixture whose Restart stands
 * for closing and reopening the game, so a value read after it must come from storage and not from
 * memory. Two of them also write raw values straight to the preferences, to show that reading
 * checks what is stored as strictly as setting does. The parser test needs no fixture and walks a
 * table of inputs.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "debug/menu/CheckedInt.h"
#include "debug/switch/DebugService.h"
#include "engine/storage/Preferences.h"
#include "tests/data/support/DataFixture.h"

namespace {

class DebugSwitchTest : public DataTest::DataFixture {};

TEST_F(DebugSwitchTest, FlagsDefaultOffAndSurviveARestart) {
    EXPECT_FALSE(DebugService::IsDebugRemoveAdMode());
    EXPECT_FALSE(DebugService::IsMasterEveryTimeUpdate());
    EXPECT_FALSE(DebugService::IsCompleteFirstBoot());
    DebugService::IsDebugRemoveAdMode(true);
    DebugService::IsForceUpdateMaster(true);
    // The first-boot flag is read as false above and as true after this call and the restart.
    DebugService::Init();
    Restart();
    EXPECT_TRUE(DebugService::IsDebugRemoveAdMode());
    EXPECT_TRUE(DebugService::IsForceUpdateMaster());
    EXPECT_TRUE(DebugService::IsCompleteFirstBoot());
    EXPECT_FALSE(DebugService::IsMasterEveryTimeUpdate());
    // Only a stored 1 is true.
    Engine::Preferences::OpenDefault().SetInt(DebugService::IsDebugRemoveAdModeKey, 2);
    EXPECT_FALSE(DebugService::IsDebugRemoveAdMode());
}

TEST_F(DebugSwitchTest, MasterEnvTakesOnlyTheFixedNames) {
    EXPECT_EQ(DebugService::MasterEnv(), "dev");
    // The size is asserted, not just expected, because indexing 26 below would run past the end of
    // a shorter list.
    ASSERT_EQ(DebugService::MasterEnvNames().size(), 29u);
    EXPECT_EQ(DebugService::MasterEnvNames()[1], "testA");
    EXPECT_EQ(DebugService::MasterEnvNames()[26], "testZ");
    EXPECT_TRUE(DebugService::MasterEnv("testQ"));
    EXPECT_EQ(DebugService::MasterEnv(), "testQ");
    // A refused name must return false and also leave the earlier choice, testQ, in force.
    for (const char* bad : {"", "Ctrl", "prod", "../evil", "testAA", "PRD"}) {
        EXPECT_FALSE(DebugService::MasterEnv(bad)) << bad;
        EXPECT_EQ(DebugService::MasterEnv(), "testQ") << bad;
    }
    // A value stored by hand outside the names is ignored.
    Engine::Preferences::OpenDefault().SetString(DebugService::MasterEnvKey, "http://elsewhere");
    EXPECT_EQ(DebugService::MasterEnv(), "dev");
}

TEST_F(DebugSwitchTest, ManualClockIsStoredInTheSaveFile) {
    EXPECT_EQ(DebugService::GetManualDiffTime(), 0);
    EXPECT_FALSE(DebugService::IsManualDateTime());
    DebugService::SetManualDateTime(true, -86'400'000'000LL);
    // The offset is minus one day if counted in microseconds; being negative and beyond 32 bits,
    // it also shows that sign and width survive storage.
    Restart();
    EXPECT_TRUE(DebugService::IsManualDateTime());
    EXPECT_EQ(DebugService::GetManualDiffTime(), -86'400'000'000LL);
}

TEST(DebugAmountParse, AcceptsOnlyWholeNumbersWithinInt) {
    struct Case {
        const char* text;
        std::optional<int> value;
    };
    // 2147483647 is the largest 32-bit int, so one more is refused, and the twenty-digit number
    // would overflow 64 bits too. Leading zeros stay decimal: "007" gives 7. The last entry uses
    // full-width digits, which do not count as digits here.
    for (const Case& c : {Case{"0", 0}, Case{"42", 42}, Case{"007", 7}, Case{"2147483647", 2147483647},
                          Case{"2147483648", std::nullopt}, Case{"99999999999999999999", std::nullopt},
                          Case{"-1", std::nullopt}, Case{"+1", std::nullopt}, Case{"abc", std::nullopt},
                          Case{"12a", std::nullopt}, Case{" 1", std::nullopt}, Case{"1.5", std::nullopt},
                          Case{"", std::nullopt}, Case{"１２", std::nullopt}}) {
        std::string error;
        auto got = DebugMenu::ParseAmount(c.text, error);
        EXPECT_EQ(got, c.value) << c.text;
        // A message and a value exclude each other: error stays empty exactly when a number comes
        // back.
        EXPECT_EQ(error.empty(), c.value.has_value()) << c.text;
    }
}

} // namespace
