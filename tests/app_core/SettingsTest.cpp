/*
 * Checks that settings start from values fixed at build time and can be overridden by a JSON file,
 * found in the persistent folder or through an environment variable. AppSettings holds the loaded
 * result in one shared instance, and GlobalWord and GlobalSdkId read from it. Because that
 * instance and the environment outlive a test, the fixture clears the variable before and after
 * and resets the instance at the end.
 */
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "app/settings/AppSettings.h"
#include "app/settings/GlobalParameter.h"
#include "app/settings/GlobalSdkId.h"
#include "app/settings/GlobalWord.h"
#include "app/settings/SpritePath.h"
#include "tests/support/Harness.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    // A variable inherited from the shell would otherwise send the tests to a different file.
    void SetUp() override { ::unsetenv(AppSettings::FileEnvVar); }
    void TearDown() override {
        ::unsetenv(AppSettings::FileEnvVar);
        AppSettings::ResetForTests();
    }
};

TEST_F(SettingsTest, BuildDefaultsFeedTheStaticNames) {
    auto defaults = AppSettings::BuildDefaults();
    for (const auto* value : {&defaults.AdSdkKey, &defaults.AdBannerId, &defaults.AdInterstitialId,
                              &defaults.AdRewardId, &defaults.AttributionApiKey, &defaults.TermsUrl,
                              &defaults.PrivacyPolicyUrl, &defaults.MasterHostRoot})
        EXPECT_FALSE(value->empty());
    EXPECT_EQ(defaults.MasterHostRoot.back(), '/');
    EXPECT_EQ(GlobalSdkId::MaxSdkKey(), defaults.AdSdkKey);
    EXPECT_EQ(GlobalSdkId::MaxRewardId(), defaults.AdRewardId);
    EXPECT_EQ(GlobalWord::TENJIN_API_KEY(), defaults.AttributionApiKey);
    EXPECT_EQ(GlobalWord::TermsURL(), defaults.TermsUrl);
    EXPECT_FALSE(AppSettings::BuildAppVersion().empty());
}

TEST_F(SettingsTest, FileInThePersistentFolderOverridesMemberByMember) {
    TestSupport::Harness harness;
    std::ofstream(harness.DataDir() / "settings.json")
        << R"({"TermsUrl": "https://terms.test/", "MasterHostRoot": "file:///srv/host/", "MasterScrambleByte": 7})";
    // The settings may already be loaded, so the instance is dropped to make the next I() read the
    // file just written.
    AppSettings::ResetForTests();
    EXPECT_TRUE(AppSettings::I().LastLoadStatus().Ok()) << AppSettings::I().LastLoadStatus().Error();
    EXPECT_EQ(GlobalWord::TermsURL(), "https://terms.test/");
    EXPECT_EQ(AppSettings::I().MasterHostRoot(), "file:///srv/host/");
    EXPECT_EQ(AppSettings::I().MasterScrambleByte(), 7);
    // The file does not mention this member, so it keeps its build value.
    EXPECT_EQ(GlobalWord::PrivacyPolicyURL(), AppSettings::BuildDefaults().PrivacyPolicyUrl);
}

TEST_F(SettingsTest, EnvironmentPathWinsAndBadFilesKeepTheDefaults) {
    auto dir = TestSupport::MakeTempDir("kel-settings");
    auto file = dir / "custom.json";
    ::setenv(AppSettings::FileEnvVar, file.c_str(), 1);
    EXPECT_EQ(AppSettings::OverrideFilePath(), file);
    auto defaults = AppSettings::BuildDefaults();

    struct Case {
        const char* Text;
        bool Ok;
        // Null stands for the build value, which is not known when the table is written.
        const char* Sdk; // expected AdSdkKey, null for the default
    };
    // A member of the wrong type keeps its default and makes the load fail, but sound members
    // still apply. In the third case 300 does not fit a byte, so the scramble byte is refused
    // while "ok" is taken. A file that is not a JSON object changes nothing.
    const Case cases[] = {
        {R"({"AdSdkKey": "from-file"})", true, "from-file"},
        {R"({"AdSdkKey": 12, "AdRewardId": "r"})", false, nullptr},
        {R"({"MasterScrambleByte": 300, "AdSdkKey": "ok"})", false, "ok"},
        {R"(["AdSdkKey"])", false, nullptr},
        {"{ broken", false, nullptr},
    };
    for (const auto& c : cases) {
        std::ofstream(file, std::ios::trunc) << c.Text;
        // Each reload starts again from the build values: "ok" from the third case must be gone in
        // the fourth.
        auto status = AppSettings::I().Reload();
        EXPECT_EQ(status.Ok(), c.Ok) << c.Text;
        EXPECT_EQ(AppSettings::I().AdSdkKey(), c.Sdk ? c.Sdk : defaults.AdSdkKey) << c.Text;
        // An error names what is wrong, never a value.
        EXPECT_EQ(status.Error().find(defaults.AdSdkKey), std::string::npos);
        EXPECT_EQ(AppSettings::I().MasterScrambleByte(), defaults.MasterScrambleByte);
    }
    std::filesystem::remove(file);
    // A missing override file is a normal state and not an error, even when the variable names it.
    EXPECT_TRUE(AppSettings::I().Reload().Ok()); // no file: the build values
    EXPECT_EQ(AppSettings::I().AdSdkKey(), defaults.AdSdkKey);
    std::filesystem::remove_all(dir);
}

TEST_F(SettingsTest, FixedValuesAndProfileIconPath) {
    EXPECT_EQ(GlobalParameter::Fps, 60);
    EXPECT_EQ(GlobalParameter::ScreenSize.x, 640.0f);
    EXPECT_EQ(GlobalParameter::MasterNone, "0");
    // Two constants share the name MasterNone but hold different texts, "0" and "none", so they
    // cannot be swapped.
    EXPECT_EQ(GlobalWord::MasterNone, "none");
    // The number is padded to four digits. Longer numbers are kept whole, and a minus sign stands
    // in front of the four digits, so -3 gives "-0003".
    EXPECT_EQ(ProjectName::Common::SpritePath::ProfileIcon(7), "Sprites/Profile/0007");
    EXPECT_EQ(ProjectName::Common::SpritePath::ProfileIcon(12345), "Sprites/Profile/12345");
    EXPECT_EQ(ProjectName::Common::SpritePath::ProfileIcon(-3), "Sprites/Profile/-0003");
}

} // namespace
